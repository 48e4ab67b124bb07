// The jets of generated formulas against their closed-form derivatives: each formula is built
// as a tree beside its text, and the tree differentiates itself node by node with the rules
// of calculus written out here, independently of the jet program.
#include "expr/jet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>

namespace {

using Real = long double;

// f and its first three derivatives at one x.
using TTerms = std::array<Real, 4>;

// g(u) for g with derivatives g0..g3 at u: Faa di Bruno up to the third order.
TTerms Compose(const TTerms& u, Real g0, Real g1, Real g2, Real g3) {
    return {g0, g1 * u[1], g2 * u[1] * u[1] + g1 * u[2],
            g3 * u[1] * u[1] * u[1] + 3 * g2 * u[1] * u[2] + g1 * u[3]};
}

struct TNode {
    virtual ~TNode() = default;
    virtual std::string Text() const = 0;
    virtual TTerms At(Real x) const = 0;
};
using TTree = std::unique_ptr<TNode>;

struct TVariable : TNode {
    std::string Text() const override { return "X"; }
    TTerms At(Real x) const override { return {x, 1, 0, 0}; }
};

struct TBinary : TNode {
    char op;
    TTree left;
    TTree right;
    TBinary(char o, TTree l, TTree r) : op(o), left(std::move(l)), right(std::move(r)) {}
    std::string Text() const override {
        return "(" + left->Text() + std::string(1, op) + right->Text() + ")";
    }
    TTerms At(Real x) const override {
        const TTerms a = left->At(x);
        const TTerms b = right->At(x);
        switch (op) {
        case '+': return {a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]};
        case '-': return {a[0] - b[0], a[1] - b[1], a[2] - b[2], a[3] - b[3]};
        case '*':
            return {a[0] * b[0], a[1] * b[0] + a[0] * b[1],
                    a[2] * b[0] + 2 * a[1] * b[1] + a[0] * b[2],
                    a[3] * b[0] + 3 * a[2] * b[1] + 3 * a[1] * b[2] + a[0] * b[3]};
        default: { // a / b as a * (1/b)
            const Real r = 1 / b[0];
            const TTerms inverse = Compose(b, r, -r * r, 2 * r * r * r, -6 * r * r * r * r);
            return Times(a, inverse);
        }
        }
    }
    static TTerms Times(const TTerms& a, const TTerms& b) {
        return {a[0] * b[0], a[1] * b[0] + a[0] * b[1], a[2] * b[0] + 2 * a[1] * b[1] + a[0] * b[2],
                a[3] * b[0] + 3 * a[2] * b[1] + 3 * a[1] * b[2] + a[0] * b[3]};
    }
};

// A keyword applied to an argument kept inside its domain: LN(2+SIN(u)), SQRT(1+SQR(u)) ...
struct TKeyword : TNode {
    int kind;
    TTree argument;
    TKeyword(int k, TTree a) : kind(k), argument(std::move(a)) {}
    std::string Text() const override {
        static const std::array<std::string, 8> names = {
            "SIN(#)",         "COS(#)",    "EXP(#/3)", "LN(2+SIN(#))",
            "SQRT(1+SQR(#))", "ARCTAN(#)", "TANH(#)",  "SINH(#/2)"};
        std::string text = names[static_cast<std::size_t>(kind)];
        return text.replace(text.find('#'), 1, argument->Text());
    }
    TTerms At(Real x) const override {
        const TTerms u = argument->At(x);
        const Real v = u[0];
        switch (kind) {
        case 0: return Compose(u, std::sin(v), std::cos(v), -std::sin(v), -std::cos(v));
        case 1: return Compose(u, std::cos(v), -std::sin(v), -std::cos(v), std::sin(v));
        case 2: {
            const Real e = std::exp(v / 3);
            return Compose(u, e, e / 3, e / 9, e / 27);
        }
        case 3: { // ln(2 + sin v)
            const Real s = 2 + std::sin(v);
            const Real c = std::cos(v);
            const Real d1 = c / s;
            const Real d2 = (-std::sin(v) * s - c * c) / (s * s);
            // d/dv of (-sin v s - cos^2 v) / s^2
            const Real n = -std::sin(v) * s - c * c;
            const Real dn = -c * s - std::sin(v) * c + 2 * c * std::sin(v);
            const Real d3 = (dn * s - 2 * n * c) / (s * s * s);
            return Compose(u, std::log(s), d1, d2, d3);
        }
        case 4: { // sqrt(1 + v^2)
            const Real w = std::sqrt(1 + v * v);
            return Compose(u, w, v / w, 1 / (w * w * w), -3 * v / (w * w * w * w * w));
        }
        case 5: {
            const Real q = 1 / (1 + v * v);
            return Compose(u, std::atan(v), q, -2 * v * q * q, (6 * v * v - 2) * q * q * q);
        }
        case 6: {
            const Real t = std::tanh(v);
            const Real s = 1 - t * t;
            return Compose(u, t, s, -2 * t * s, -2 * s * (1 - 3 * t * t));
        }
        default: {
            const Real h = v / 2;
            return Compose(u, std::sinh(h), std::cosh(h) / 2, std::sinh(h) / 4, std::cosh(h) / 8);
        }
        }
    }
};

class TTreeGenerator {
  public:
    explicit TTreeGenerator(std::uint32_t seed) : random_(seed) {}

    TTree Tree(int depth) {
        if (depth == 0) return std::make_unique<TVariable>();
        switch (Pick(5)) {
        case 0: return std::make_unique<TBinary>('+', Tree(depth - 1), Tree(depth - 1));
        case 1: return std::make_unique<TBinary>('-', Tree(depth - 1), Tree(depth - 1));
        case 2: return std::make_unique<TBinary>('*', Tree(depth - 1), Tree(depth - 1));
        case 3: // a divisor kept away from 0
            return std::make_unique<TBinary>('/', Tree(depth - 1),
                                             std::make_unique<TKeyword>(4, Tree(depth - 1)));
        default: return std::make_unique<TKeyword>(Pick(8), Tree(depth - 1));
        }
    }

    double Abscissa() { return std::uniform_real_distribution<double>(-1.5, 1.5)(random_); }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    std::mt19937 random_;
};

// Operators and elementary keywords composed at random: the jet's derivatives agree with the
// closed forms to 1e-9 of the largest of f, f', f'' and f'''.
TEST(JetDerivatives, GeneratedFormulasMatchTheirClosedForms) {
    TEvaluator evaluator;
    TTreeGenerator generator(20261217);
    for (int i = 0; i < 2000; ++i) {
        const TTree tree = generator.Tree(1 + i % 4);
        const std::string formula = tree->Text();
        const double x = generator.Abscissa();
        const TJetEvaluation jet = EvaluateFormulaJet(evaluator, formula, x);
        ASSERT_EQ(jet.Status, esOk) << formula;
        const TTerms want = tree->At(x);
        Real largest = 0;
        for (const Real term : want)
            largest = std::max(largest, std::fabs(term));
        const std::array<double, 4> got = {jet.Jet.F, jet.Jet.D1, jet.Jet.D2, jet.Jet.D3};
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(got[k], static_cast<double>(want[k]), 1e-9 * static_cast<double>(largest))
                << '"' << formula << "\" at x = " << x << ", derivative " << k;
        }
    }
}

} // namespace
