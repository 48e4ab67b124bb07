// The derivatives of the jet evaluation against the formulas' exact derivatives: every
// operator and elementary keyword at points where it is smooth, P's jet through ';', F1-F5,
// and generated compositions against central differences of the plain evaluator.
#include "expr/fktint.h"
#include "expr/jet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <random>
#include <string>

namespace {

using std::numbers::pi;

// f', f'' and f''' at one point.
using TDerivatives = std::array<double, 3>;

// One row of the tables below. The exact function receives the row's own x, so formula and closed
// form are compared at the same point; rows whose derivatives are constant ignore the argument.
struct TDerivativeCase {
    std::string formula;
    double x;
    std::function<TDerivatives(double)> exact;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name a failing row. The
// abscissa matters because some formulas stand in several rows, such as SZ(X) at 1, -4 and 4.
void PrintTo(const TDerivativeCase& c, std::ostream* os) {
    *os << '"' << c.formula << "\" at x = " << c.x;
}

// Each derivative to 1e-9 of the largest of them (and of 1): the jets are extended, the
// exact forms double, and a derivative may be the small difference of large terms.
void ExpectDerivatives(const TJet& jet, const TDerivatives& want) {
    // One tolerance serves all three derivatives. For 1/X at 0.7 they are about -2.04, 5.83 and
    // -24.99, so each may be off by 2.5e-8. The floor of 1 keeps the tolerance at 1e-9 when the
    // exact derivatives are all 0.
    const double scale =
        std::max({1.0, std::fabs(want[0]), std::fabs(want[1]), std::fabs(want[2])});
    const std::array got = {jet.D1, jet.D2, jet.D3};
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(got[k], want[k], 1e-9 * scale) << "derivative " << k + 1;
}

// The three instantiations below run the same test body; their prefixes keep the groups apart in
// the test names.
class JetDerivatives : public testing::TestWithParam<TDerivativeCase> {};

// Each row gets a fresh evaluator, so no P or other state leaks from one row into the next. A
// status of esStep is accepted beside esOk, and the derivatives must match then too. Any other
// status ends the row before its jet is compared.
TEST_P(JetDerivatives, MatchTheExactDerivatives) {
    TEvaluator evaluator;
    const TDerivativeCase& c = GetParam();
    // The rows with F1 and F2 depend on these texts: F1 is sin x, and F2 is x sin x by way of a
    // call to F1, so F2(X) also tests a jet passing through nested formulas.
    evaluator.State.AuxFormulas = {"SIN(X)", "F1(X)*X", "", "", ""};
    const TJetEvaluation jet = EvaluateFormulaJet(evaluator, c.formula, c.x);
    ASSERT_TRUE(jet.Status == esOk || jet.Status == esStep) << jet.Status;
    ExpectDerivatives(jet.Jet, c.exact(c.x));
}

// x^a for a constant a.
TDerivatives PowerOf(double x, double a) {
    // The power rule applied three times. For a = 0.5 at x = 2 it gives about 0.354, -0.088 and
    // 0.066. A negative x works only with a whole a, as in X^5 at -1.3, because std::pow returns
    // NaN for a negative base with a fractional exponent.
    return {a * std::pow(x, a - 1), a * (a - 1) * std::pow(x, a - 2),
            a * (a - 1) * (a - 2) * std::pow(x, a - 3)};
}

// Odd roots below 0: the root's derivatives are odd, even, odd in x.
TDerivatives OddRoot(double x, double a) {
    // Needs x < 0, so that the base handed to std::pow is positive. From r(x) = -r(-x) it follows
    // that the first and third derivatives are the same at x and -x while the second changes sign.
    // The cube root at -2 gives about 0.210, 0.070 and 0.058.
    const TDerivatives d = PowerOf(-x, a);
    return {d[0], -d[1], d[2]};
}

// Works on its own copy, so the caller's derivatives stay as they were. With factor -1 it serves
// X/(X+1), which is 1 - 1/(X+1) and so has the negated derivatives of 1/(X+1).
TDerivatives Scaled(TDerivatives d, double factor) {
    for (double& v : d)
        v *= factor;
    return d;
}

// e^(c x).
TDerivatives ExpOf(double x, double c) {
    // Each differentiation brings down another factor c. With c = ln 2 this is 2^x, as the rows
    // 2^X and EXPP(X;2) use it.
    const double e = std::exp(c * x);
    return {c * e, c * c * e, c * c * c * e};
}

TDerivatives Log(double x, double factor) {
    // The factor turns the natural logarithm into another base: 1/ln 10 for LG, 1/ln 2 for LD. x
    // must not be 0.
    return {factor / x, -factor / (x * x), 2 * factor / (x * x * x)};
}

// Expected where a formula is locally constant, and where two forms of the same function are
// subtracted from each other.
const TDerivatives Zero = {0, 0, 0};
// Expected where a formula reduces to x, possibly plus a constant, near the abscissa, above all
// for a function applied to its own inverse.
const TDerivatives Identity = {1, 0, 0};

// Operators that choose between pieces are tested away from the points where the choice changes,
// since the derivatives jump there. An added row needs such a point as well.
INSTANTIATE_TEST_SUITE_P(
    Operators, JetDerivatives,
    testing::Values(
        TDerivativeCase{"X*X*X-2*X", 1.3,
                        [](double x) {
                            return TDerivatives{3 * x * x - 2, 6 * x, 6};
                        }},
        TDerivativeCase{"X\xB7(X+1)", 0.6,
                        [](double x) {
                            return TDerivatives{2 * x + 1, 2, 0};
                        }},
        TDerivativeCase{"1/X", 0.7, [](double x) { return PowerOf(x, -1); }},
        TDerivativeCase{"X/(X+1)", 0.4, [](double x) { return Scaled(PowerOf(x + 1, -1), -1); }},
        TDerivativeCase{"-X+3", 2,
                        [](double) {
                            return TDerivatives{-1, 0, 0};
                        }},
        TDerivativeCase{"X*X<X", 0.5,
                        [](double x) {
                            // The operator yields the smaller operand: at 0.5, X*X is 0.25 and X
                            // is 0.5, so the derivatives are those of x^2. The row after it takes
                            // the larger operand, X.
                            return TDerivatives{2 * x, 2, 0};
                        }},
        TDerivativeCase{"X*X>X", 0.5, [](double) { return Identity; }},
        TDerivativeCase{"X&X*X", 0.5,
                        [](double x) {
                            // The expected values are those of the mean (x + x^2)/2, whose slope
                            // is 0.5 + x, here 1.
                            return TDerivatives{x + 0.5, 1, 0};
                        }},
        TDerivativeCase{"X#X^3", 1.5,
                        [](double x) {
                            // The expected values are those of the geometric mean: the root of x *
                            // x^3 is x^2, with slope 3 at 1.5.
                            return TDerivatives{2 * x, 2, 0};
                        }},
        TDerivativeCase{"X%3", 1.2, [](double) { return Zero; }},
        TDerivativeCase{"X~3", 4.5,
                        [](double x) {
                            // The binomial coefficient continued to real x: x(x-1)(x-2)/6 = (x^3 -
                            // 3x^2 + 2x)/6. At 4.5 the derivatives are about 5.958, 3.5 and 1.
                            return TDerivatives{(3 * x * x - 6 * x + 2) / 6, x - 1, 1};
                        }},
        TDerivativeCase{"X^X", 1.5,
                        [](double x) {
                            // Base and exponent both vary, so neither the power rule nor the
                            // exponential rule alone is enough. With l = ln x + 1 the slope is
                            // f*l, and since l' = 1/x the higher derivatives follow from the
                            // product rule.
                            const double f = std::pow(x, x);
                            const double l = std::log(x) + 1;
                            return TDerivatives{f * l, f * (l * l + 1 / x),
                                                f * (l * l * l + 3 * l / x - 1 / (x * x))};
                        }},
        TDerivativeCase{"X\\3", 2, [](double x) { return PowerOf(x, 1.0 / 3); }},
        TDerivativeCase{"X\\(0-2)", 2, [](double x) { return PowerOf(x, -0.5); }},
        TDerivativeCase{"2^X", 0.7, [](double x) { return ExpOf(x, std::log(2.0)); }},
        TDerivativeCase{"-X^3", -1.2, [](double x) { return Scaled(PowerOf(x, 3), -1); }},
        TDerivativeCase{"X^5", -1.3, [](double x) { return PowerOf(x, 5); }},
        TDerivativeCase{"X^(0-2)", -1.5, [](double x) { return PowerOf(x, -2); }},
        TDerivativeCase{"X^2.5", 1.5, [](double x) { return PowerOf(x, 2.5); }},
        TDerivativeCase{"|X*X-1|", 0.5,
                        [](double x) {
                            // At 0.5 the inside is -0.75, so the bars flip its sign and the
                            // derivatives are those of 1 - x^2.
                            return TDerivatives{-2 * x, -2, 0};
                        }},
        TDerivativeCase{"[X]+X", 2.5, [](double) { return Identity; }},
        TDerivativeCase{"(X;X*X)+P", 0.8,
                        [](double x) {
                            // The part before ';' is the value and the part after it goes to P, so
                            // the sum is x + x^2 with slope 2.6 at 0.8. If P carried only its
                            // value and no derivatives, the slope would be 1.
                            return TDerivatives{1 + 2 * x, 2, 0};
                        }},
        TDerivativeCase{"X*3;5", 0.8,
                        [](double) {
                            // The value is the part before ';', hence slope 3; the constant 5 goes
                            // to P and must not replace the derivatives.
                            return TDerivatives{3, 0, 0};
                        }},
        TDerivativeCase{"EXPP(2;X)", 1.4,
                        [](double x) {
                            // The exponent comes first and the base second, so this is x^2.
                            // EXPP(X;2) in the next table is 2^x.
                            return TDerivatives{2 * x, 2, 0};
                        }},
        TDerivativeCase{"WP(X*X;2)", 1.4, [](double) { return Identity; }},
        TDerivativeCase{"LOG(X*X*X;X)", 1.4, [](double) { return Zero; }},
        TDerivativeCase{"F1(X*X)", 0.9,
                        [](double x) {
                            // F1 is set to SIN(X) in the test body, so this is sin(x^2): the
                            // argument's derivatives must enter the called formula through the
                            // chain rule.
                            const double s = std::sin(x * x);
                            const double c = std::cos(x * x);
                            return TDerivatives{2 * x * c, 2 * c - 4 * x * x * s,
                                                -12 * x * s - 8 * x * x * x * c};
                        }},
        TDerivativeCase{"BETA(X;1)", 1.5, [](double x) { return PowerOf(x, -1); }},
        TDerivativeCase{"BETA(2;X)", 0.7,
                        [](double x) {
                            // B(2, x) = 1/(x(x+1)) = 1/x - 1/(x+1), so the derivatives are
                            // differences of two reciprocals' derivatives. The slope at 0.7 is
                            // about -2.041 + 0.346 = -1.695.
                            const TDerivatives a = PowerOf(x, -1);
                            const TDerivatives b = PowerOf(x + 1, -1);
                            return TDerivatives{a[0] - b[0], a[1] - b[1], a[2] - b[2]};
                        }},
        TDerivativeCase{"F2(X)", 0.9, [](double x) {
                            // F2 is F1(X)*X, that is x sin x, differentiated by the product rule.
                            const double s = std::sin(x);
                            const double c = std::cos(x);
                            return TDerivatives{s + x * c, 2 * c - x * s, -3 * s - x * c};
                        }}));

// The odd roots W3 and W5 are tested below 0, the even ones only above. For EXP(0-X) at 101 the
// true derivatives are around 1e-44, far under the tolerance, so Zero stands for them.
INSTANTIATE_TEST_SUITE_P(
    RootsExponentialsLogarithms, JetDerivatives,
    testing::Values(
        TDerivativeCase{"SQR(X)", 1.7,
                        [](double x) {
                            // SQR is the square; the root is SQRT in the next row.
                            return TDerivatives{2 * x, 2, 0};
                        }},
        TDerivativeCase{"SQRT(X)", 2, [](double x) { return PowerOf(x, 0.5); }},
        TDerivativeCase{"WURZEL(X)", 3, [](double x) { return PowerOf(x, 0.5); }},
        TDerivativeCase{"W3(X)", -2, [](double x) { return OddRoot(x, 1.0 / 3); }},
        TDerivativeCase{"WURZEL3(X)", 2, [](double x) { return PowerOf(x, 1.0 / 3); }},
        TDerivativeCase{"W4(X)", 3, [](double x) { return PowerOf(x, 0.25); }},
        TDerivativeCase{"WURZEL4(X)", 0.5, [](double x) { return PowerOf(x, 0.25); }},
        TDerivativeCase{"W5(X)", -3, [](double x) { return OddRoot(x, 0.2); }},
        TDerivativeCase{"WP(X;3)", 2.5, [](double x) { return PowerOf(x, 1.0 / 3); }},
        TDerivativeCase{"EXP(X)", 1.1, [](double x) { return ExpOf(x, 1); }},
        TDerivativeCase{"EHOCH(0-X)", 0.3, [](double x) { return ExpOf(x, -1); }},
        TDerivativeCase{"EXP(0-X)", 101, [](double) { return Zero; }},
        TDerivativeCase{"EXPP(X;2)", 1.3, [](double x) { return ExpOf(x, std::log(2.0)); }},
        TDerivativeCase{"LN(X)", 1.5, [](double x) { return Log(x, 1); }},
        TDerivativeCase{"LG(X)", 2.5, [](double x) { return Log(x, 1 / std::log(10.0)); }},
        TDerivativeCase{"LD(X)", 0.5, [](double x) { return Log(x, 1 / std::log(2.0)); }},
        TDerivativeCase{"LOG(X;2)", 3, [](double x) { return Log(x, 1 / std::log(2.0)); }},
        TDerivativeCase{"ABS(X)", -1.5,
                        [](double) {
                            return TDerivatives{-1, 0, 0};
                        }},
        TDerivativeCase{"SGN(X)+VORZEICHEN(X)", 2, [](double) { return Zero; }},
        TDerivativeCase{"INT(X)*0+HEAVISIDE(X)", 1, [](double) { return Zero; }},
        TDerivativeCase{"FRAC(X)", 2.5, [](double) { return Identity; }},
        TDerivativeCase{"TIME(X)", 30, [](double) { return Identity; }},
        TDerivativeCase{"SQR(SQRT(X))", 1.3, [](double) { return Identity; }},
        TDerivativeCase{"EXP(LN(X))", 1.3, [](double) { return Identity; }}));

// Three kinds of check: closed forms, degree keywords minus their radian counterparts, and
// functions applied to their inverses. The degree rows would expose a missing factor pi/180 in the
// chain rule: SINW at 30 has slope of only about 0.0151, still far above the tolerance of 1e-9.
// Several inverses are tested on both sides of 0 to reach both branches.
INSTANTIATE_TEST_SUITE_P(
    Trigonometric, JetDerivatives,
    testing::Values(
        TDerivativeCase{"SIN(X)", 0.7,
                        [](double x) {
                            return TDerivatives{std::cos(x), -std::sin(x), -std::cos(x)};
                        }},
        TDerivativeCase{"COS(X)", 0.7,
                        [](double x) {
                            return TDerivatives{-std::sin(x), -std::cos(x), std::sin(x)};
                        }},
        TDerivativeCase{"TAN(X)", 0.4,
                        [](double x) {
                            // The third derivative comes out as (2c^2 + 6s^2)/c^4, and c^2 = 1 -
                            // s^2 turns that into the form used here.
                            const double c = std::cos(x);
                            const double s = std::sin(x);
                            return TDerivatives{1 / (c * c), 2 * s / (c * c * c),
                                                (4 * s * s + 2) / (c * c * c * c)};
                        }},
        TDerivativeCase{"COT(X)", 1.1,
                        [](double x) {
                            const double c = std::cos(x);
                            const double s = std::sin(x);
                            return TDerivatives{-1 / (s * s), 2 * c / (s * s * s),
                                                -(4 * c * c + 2) / (s * s * s * s)};
                        }},
        TDerivativeCase{"SEC(X)", 0.6,
                        [](double x) {
                            // Simplified with c^2 = 1 - s^2: the second derivative (c^2 +
                            // 2s^2)/c^3 becomes (1 + s^2)/c^3. CSC below is the same with sine and
                            // cosine exchanged and the signs of the odd derivatives reversed.
                            const double c = std::cos(x);
                            const double s = std::sin(x);
                            return TDerivatives{s / (c * c), (1 + s * s) / (c * c * c),
                                                s * (5 + s * s) / (c * c * c * c)};
                        }},
        TDerivativeCase{"CSC(X)", 0.8,
                        [](double x) {
                            const double c = std::cos(x);
                            const double s = std::sin(x);
                            return TDerivatives{-c / (s * s), (1 + c * c) / (s * s * s),
                                                -c * (5 + c * c) / (s * s * s * s)};
                        }},
        TDerivativeCase{"SINW(X)-SIN(X*PI/180)", 30, [](double) { return Zero; }},
        TDerivativeCase{"COSW(X)-COS(X*PI/180)", 50, [](double) { return Zero; }},
        TDerivativeCase{"TANW(X)-TAN(X*PI/180)", 20, [](double) { return Zero; }},
        TDerivativeCase{"COTW(X)-COT(X*PI/180)", 50, [](double) { return Zero; }},
        TDerivativeCase{
            "ARCTAN(X)", 0.5,
            [](double x) {
                // At 0.5, q is 1.25 and the derivatives are 0.8, -0.64 and -0.256.
                const double q = 1 + x * x;
                return TDerivatives{1 / q, -2 * x / (q * q), (6 * x * x - 2) / (q * q * q)};
            }},
        TDerivativeCase{"SIN(ARCSIN(X))", 0.3, [](double) { return Identity; }},
        TDerivativeCase{"COS(ARCCOS(X))", -0.6, [](double) { return Identity; }},
        TDerivativeCase{"TAN(ARCTAN(X))", 2, [](double) { return Identity; }},
        TDerivativeCase{"COT(ARCCOT(X))", -2, [](double) { return Identity; }},
        TDerivativeCase{"COT(ARCCOT(X))", 0.5, [](double) { return Identity; }},
        TDerivativeCase{"1/COS(ARCSEC(X))", -1.7, [](double) { return Identity; }},
        TDerivativeCase{"1/COS(ARCSEC(X))", 2.2, [](double) { return Identity; }},
        TDerivativeCase{"1/SIN(ARCCSC(X))", -1.7, [](double) { return Identity; }},
        TDerivativeCase{"TAN(ARCTANW(X))", -0.8, [](double) { return Identity; }},
        TDerivativeCase{"SIN(ARCSINW(X))", 0.4, [](double) { return Identity; }},
        TDerivativeCase{"COS(ARCSINW(X))", -0.4, [](double) { return Identity; }},
        TDerivativeCase{"SZ(X)", 1, [](double) { return Identity; }},
        TDerivativeCase{"SZ(X)", -4, [](double) { return Identity; }},
        TDerivativeCase{"SZ(X)", 4, [](double) {
                            // SZ rises with slope 1 at 1 and at -4 and falls with slope -1 at 4,
                            // so the three rows cover both directions.
                            return TDerivatives{-1, 0, 0};
                        }}));

// SINH at 60 must give derivatives of 0, although cosh(60) is about 5.7e25: the row pins the
// evaluator's flat piece far out, not the mathematical function. The inverse pairs keep to their
// domains, above 1 for ARCOSH and between -1 and 1 for ARTANH.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolic, JetDerivatives,
    testing::Values(
        TDerivativeCase{"SINH(X)", 0.8,
                        [](double x) {
                            return TDerivatives{std::cosh(x), std::sinh(x), std::cosh(x)};
                        }},
        TDerivativeCase{"SINH(X)", 60, [](double) { return Zero; }},
        TDerivativeCase{"COSH(X)", -0.8,
                        [](double x) {
                            return TDerivatives{std::sinh(x), std::cosh(x), std::sinh(x)};
                        }},
        TDerivativeCase{"TANH(X)-SINH(X)/COSH(X)", 0.5, [](double) { return Zero; }},
        TDerivativeCase{"COTH(X)", -0.7,
                        [](double x) {
                            // The same shape as for COT, because c^2 - s^2 = 1 turns (2s^2 -
                            // 6c^2)/s^4 into -(4c^2 + 2)/s^4.
                            const double s = std::sinh(x);
                            const double c = std::cosh(x);
                            return TDerivatives{-1 / (s * s), 2 * c / (s * s * s),
                                                -(4 * c * c + 2) / (s * s * s * s)};
                        }},
        TDerivativeCase{"SINH(ARSINH(X))", -0.5, [](double) { return Identity; }},
        TDerivativeCase{"COSH(ARCOSH(X))", 1.5, [](double) { return Identity; }},
        TDerivativeCase{"TANH(ARTANH(X))", 0.3, [](double) { return Identity; }}));

// Coefficients of central differences of sixth order for f', f'' and f''' at the offsets
// -4 .. 4 steps.
constexpr std::array<std::array<double, 9>, 3> Stencils = {{
    {0, -1.0 / 60, 3.0 / 20, -3.0 / 4, 0, 3.0 / 4, -3.0 / 20, 1.0 / 60, 0},
    {0, 1.0 / 90, -3.0 / 20, 3.0 / 2, -49.0 / 18, 3.0 / 2, -3.0 / 20, 1.0 / 90, 0},
    {-7.0 / 240, 3.0 / 10, -169.0 / 120, 61.0 / 30, 0, -61.0 / 30, 169.0 / 120, -3.0 / 10,
     7.0 / 240},
}};

// Smooth keywords with arguments kept inside their domains by the wrappers.
const std::array<std::string, 14> Wrappers = {
    "SIN(#)",    "COS(#)",           "ARCTAN(#)",      "TANH(#)",      "SINH(#/3)",
    "EXP(#/4)",  "LN(2+SIN(#))",     "SQRT(2+COS(#))", "W3(3+SQR(#))", "LD(1+SQR(#))",
    "ARSINH(#)", "ARCSIN(SIN(#)/2)", "1/(2+SQR(#))",   "EXPP(#/5;3)",
};

// Builds random formulas in X by recursion. Formulas and abscissas draw from one engine, so
// adding, dropping or reordering a draw changes all that follow it. The same seed repeats the
// sequence with a given standard library, but the distributions may map the engine's numbers
// differently in another.
class TCompositionGenerator {
  public:
    explicit TCompositionGenerator(std::uint32_t seed) : random(seed) {}

    // Depth 0 ends the recursion with X or, one time in three, a shifted X; each level combines or
    // wraps formulas one level shallower. At depth 1, X as inner with case 0 and the sine wrapper
    // gives "(X+SIN(X))".
    std::string Formula(int depth) {
        if (depth == 0) return Pick(3) == 0 ? "(X/2+0.3)" : "X";
        // Drawn in a statement of its own, before the case is picked. Each expression below then
        // has just one operand that draws, so the unspecified order of evaluating operands cannot
        // change the formula.
        const std::string inner = Formula(depth - 1);
        switch (Pick(4)) {
        case 0: return "(" + inner + "+" + Wrap(Formula(depth - 1)) + ")";
        case 1: return "(" + inner + "*" + Wrap(Formula(depth - 1)) + ")";
        case 2: return "(" + inner + "-" + Formula(depth - 1) + "^2/3)";
        default: return Wrap(inner);
        }
    }

    // Negative abscissas occur too, so the wrappers must be defined and smooth on both sides of 0.
    double Abscissa() { return std::uniform_real_distribution<double>(-1.5, 1.5)(random); }

  private:
    // Both bounds of the distribution are inclusive, hence n - 1: Pick(4) gives 0 to 3. n must be
    // at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    std::string Wrap(const std::string& inner) {
        // Works on a copy, so the shared template keeps its placeholder. Only the first '#' is
        // replaced, and a wrapper without one would make replace throw std::out_of_range. Since
        // '#' is also an operator of the formulas, a wrapper cannot use it as such.
        std::string wrapper = Wrappers[static_cast<std::size_t>(Pick(Wrappers.size()))];
        return wrapper.replace(wrapper.find('#'), 1, inner);
    }

    std::mt19937 random;
};

// The three derivatives by central differences of EvaluateFormula with step h.
TDerivatives Differences(const std::string& formula, double x, double h) {
    // Its own evaluator keeps these nine evaluations from touching the state of the one that
    // computes the jets.
    TEvaluator evaluator;
    std::array<double, 9> f{};
    // Index 4 is x itself; for x = 0.5 and h = 0.01 the samples run from 0.46 to 0.54. The offset
    // is taken in signed int, since an unsigned i - 4 would wrap for the first four.
    for (int i = 0; i < 9; ++i)
        f[static_cast<std::size_t>(i)] = evaluator.EvaluateFormula(formula, x + (i - 4) * h);
    TDerivatives d{};
    for (std::size_t k = 0; k < 3; ++k) {
        for (std::size_t i = 0; i < 9; ++i)
            d[k] += Stencils[k][i] * f[i];
        // Derivative k + 1 needs division by h^(k+1). For f(x) = x the first row sums to h, and
        // dividing by h gives 1.
        d[k] /= std::pow(h, static_cast<double>(k + 1));
    }
    return d;
}

// Generated compositions, smooth everywhere, so the stencil spans one piece. With h = 0.01
// the stencils' truncation error is about 1e-14 of the ninth derivative, and rounding adds
// about 1e-16 / h^3 = 1e-10 of f; 1e-6 of the largest derivative leaves room for both.
TEST(JetDerivatives, GeneratedCompositionsMatchCentralDifferences) {
    TEvaluator evaluator;
    TCompositionGenerator generator(20240611);
    constexpr double h = 0.01;
    for (int i = 0; i < 300; ++i) {
        // The depth cycles through 1, 2 and 3, a hundred formulas each.
        const std::string formula = generator.Formula(1 + i % 3);
        const double x = generator.Abscissa();
        // Jets at the outermost sample points of the stencil. Their pieces must equal the one at
        // x, or the differences would straddle a break and approximate no derivative. Both calls
        // use the same 4 * h reach as Differences, so a wider stencil has to change them too.
        const TJetEvaluation left = EvaluateFormulaJet(evaluator, formula, x - 4 * h);
        const TJetEvaluation jet = EvaluateFormulaJet(evaluator, formula, x);
        const TJetEvaluation right = EvaluateFormulaJet(evaluator, formula, x + 4 * h);
        // Stricter than the table test: esStep is not accepted here. A failed ASSERT ends the
        // whole loop, not just this formula.
        ASSERT_EQ(jet.Status, esOk) << formula;
        ASSERT_EQ(left.Piece, jet.Piece) << formula;
        ASSERT_EQ(right.Piece, jet.Piece) << formula;
        const TDerivatives want = Differences(formula, x, h);
        // The value itself counts here, unlike in ExpectDerivatives, because the rounding error of
        // the differences grows with f even where the derivatives are small.
        const double scale = std::max({1.0, std::fabs(jet.Jet.F), std::fabs(want[0]),
                                       std::fabs(want[1]), std::fabs(want[2])});
        const std::array got = {jet.Jet.D1, jet.Jet.D2, jet.Jet.D3};
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(got[k], want[k], 1e-6 * scale)
                << '"' << formula << "\" at x = " << x << ", derivative " << k + 1;
        }
    }
}

} // namespace
