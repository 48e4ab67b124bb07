#include "expr/fktint.h"
#include "keyword_derivatives.h"
#include "keywords.h"
#include "nonelementary_keywords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <vector>

namespace {

using Real = long double;
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

struct TThree {
    Real d1, d2, d3;
};

// The reference: a central stencil over x +- kh, k = 1 to 5, of the plain keyword itself;
// 10th order for the first two derivatives, 8th for the third.
TThree KernelDifferences(int code, double x, double h, TEvaluator& evaluator) {
    constexpr std::array<Real, 5> first = {5.0L / 6, -5.0L / 21, 5.0L / 84, -5.0L / 504,
                                           1.0L / 1260};
    constexpr std::array<Real, 5> second = {5.0L / 3, -5.0L / 21, 5.0L / 126, -5.0L / 1008,
                                            1.0L / 3150};
    constexpr std::array<Real, 5> third = {-1669.0L / 720, 4369.0L / 2520, -541.0L / 1120,
                                           1261.0L / 15120, -41.0L / 6048};
    TThree d = {0, -5269.0L / 1800 * ApplySpecialKeyword(code, x, evaluator), 0};
    for (int k = 1; k <= 5; ++k) {
        const Real plus = ApplySpecialKeyword(code, x + k * h, evaluator);
        const Real minus = ApplySpecialKeyword(code, x - k * h, evaluator);
        d.d1 += first[k - 1] * (plus - minus);
        d.d2 += second[k - 1] * (plus + minus);
        d.d3 += third[k - 1] * (plus - minus);
    }
    const Real step = h;
    return {d.d1 / step, d.d2 / (step * step), d.d3 / (step * step * step)};
}

TKeywordDerivatives Derivatives(int code, double x, TEvaluator& evaluator) {
    return SpecialKeywordDerivatives(code, x, ApplySpecialKeyword(code, x, evaluator),
                                     evaluator.State.ParamQ);
}

// The errors of the three derivatives, each relative to the largest of the reference's three,
// so that a derivative passing through 0 is measured on the scale of its neighbours.
TThree RelativeErrors(const TKeywordDerivatives& got, const TThree& reference) {
    const Real scale =
        std::max({std::abs(reference.d1), std::abs(reference.d2), std::abs(reference.d3)});
    return {std::abs(got.D1 - reference.d1) / scale, std::abs(got.D2 - reference.d2) / scale,
            std::abs(got.D3 - reference.d3) / scale};
}

struct TAgreementCase {
    std::string_view keyword;
    double modulus; // ParamQ, for SN, CN and DN
    std::vector<double> points;
    double step; // the reference's; its stencil stays on one formula of the kernel
    TThree tolerance;
};

// The tolerances are what the kernels allow. GAMMA's polynomial is good to about 3e-7 and its
// derivatives stray further from Gamma psi; GSUMME's closed form is good to about 1e-4; SI, CI
// and EI stop their series at a change below 1e-4, and their points keep the reference's
// stencil on one length of the series, as do AI's and BI's where their Maclaurin series runs
// (it stops at 5e-8); the Bessel forms are good to about 1e-8.
const std::vector<TAgreementCase> AgreementCases = {
    {"GAMMA", 0, {0.3, 1.5, 2.5, 4.7, 10.3, -0.5, -2.6}, 0.004, {1e-5, 1e-4, 3e-3}},
    {"GAMMALN", 0, {0.3, 1.5, 3.2, 7.5, 15.5}, 0.01, {1e-10, 1e-10, 3e-8}},
    {"DIGAMMA", 0, {0.3, 1.5, 3.2, 7.5, 30, -0.5, -3.3}, 0.005, {1e-11, 1e-8, 2e-7}},
    {"GAUSS", 0, {-3, -0.7, 0.4, 1, 2.5}, 0.01, {1e-13, 1e-11, 1e-9}},
    {"GSUMME", 0, {-3, -1.2, 0.7, 2, 4}, 0.01, {3e-3, 5e-3, 1e-2}},
    {"SI", 0, {0.5, 1.5, 3, 7}, 0.01, {3e-4, 1e-3, 3e-3}},
    {"CI", 0, {0.5, 2, 4, 7}, 0.01, {3e-4, 1e-3, 3e-3}},
    {"EI", 0, {0.5, 2, 4, 7, 20}, 0.01, {3e-4, 1e-3, 3e-3}},
    {"BESSJ0", 0, {-3, 0.3, 1, 2.5, 6, 9, 20}, 0.01, {1e-7, 3e-7, 1e-6}},
    {"BESSJ1", 0, {-3, 0.3, 1, 2.5, 6, 9, 20}, 0.01, {1e-7, 1e-7, 3e-7}},
    {"AI", 0, {-12, -4, -1, 0, 0.6, 1.4, 3.5, 10}, 0.02, {1e-8, 1e-7, 1e-6}},
    {"BI", 0, {-12, -4, -1, 0, 0.6, 3.3, 5, 12}, 0.02, {1e-8, 1e-7, 1e-6}},
    {"SN", 0.5, {-2, 0.4, 1.7, 5}, 0.01, {1e-9, 1e-9, 1e-8}},
    {"CN", 0.9, {-2, 0.4, 1.7, 5}, 0.01, {1e-9, 1e-9, 1e-8}},
    {"DN", 0.99, {-2, 0.4, 1.7, 5}, 0.01, {1e-9, 1e-9, 1e-8}},
    {"SN", 1.5, {-0.5, 0.4, 1.7}, 0.005, {1e-9, 1e-9, 1e-8}},
    {"DN", 1.5, {-0.5, 0.4, 1.7}, 0.005, {1e-9, 1e-9, 1e-8}},
};

class SpecialDerivatives : public testing::Test {
  protected:
    TEvaluator evaluator; // fresh for every test
};

TEST_F(SpecialDerivatives, AgreeWithDifferencesOfTheKernel) {
    for (const TAgreementCase& c : AgreementCases) {
        evaluator.State.ParamQ = c.modulus;
        const int code = FunctionCode(c.keyword);
        for (const double x : c.points) {
            const TThree error = RelativeErrors(Derivatives(code, x, evaluator),
                                                KernelDifferences(code, x, c.step, evaluator));
            const auto where = testing::Message() << c.keyword << " at " << x;
            EXPECT_LE(error.d1, c.tolerance.d1) << where;
            EXPECT_LE(error.d2, c.tolerance.d2) << where;
            EXPECT_LE(error.d3, c.tolerance.d3) << where;
        }
    }
}

struct TFormulaChange {
    std::string_view keyword;
    double at;
    Real tolerance;
};

// The kernels change their formula here; the derivatives must run on across as smoothly as
// the function itself: each one's change over a short step matches the integral of the next.
const std::vector<TFormulaChange> FormulaChanges = {
    {"BESSJ0", 8, 1e-7},        {"BESSJ0", -8, 1e-7},       {"BESSJ1", 8, 1e-7},
    {"BESSJ1", -8, 1e-7},       {"AI", -2.09, 1e-7},        {"AI", 2.09, 1e-7},
    {"BI", -2.09, 1e-7},        {"BI", 2.09, 1e-7},         {"BI", 8.3203353, 1e-7},
    {"AI", 25.77 - 0.11, 1e-7}, {"BI", 25.77 - 0.11, 1e-7},
};

TEST_F(SpecialDerivatives, RunOnSmoothlyWhereAKernelChangesItsFormula) {
    constexpr double Step = 0.0025;
    constexpr int Steps = 40; // either side, past the reach of any stencil about the change
    for (const TFormulaChange& c : FormulaChanges) {
        const int code = FunctionCode(c.keyword);
        const TKeywordDerivatives middle = Derivatives(code, c.at, evaluator);
        const Real scale =
            std::max({std::abs(middle.D1), std::abs(middle.D2), std::abs(middle.D3)});
        TKeywordDerivatives previous = Derivatives(code, c.at - Steps * Step, evaluator);
        for (int j = -Steps + 1; j <= Steps; ++j) {
            const double x = c.at + j * Step;
            const TKeywordDerivatives next = Derivatives(code, x, evaluator);
            const Real slopeJump = next.D1 - previous.D1 - Step * (previous.D2 + next.D2) / 2;
            const Real bendJump = next.D2 - previous.D2 - Step * (previous.D3 + next.D3) / 2;
            EXPECT_LE(std::abs(slopeJump), c.tolerance * scale) << c.keyword << " at " << x;
            EXPECT_LE(std::abs(bendJump), c.tolerance * scale) << c.keyword << " at " << x;
            previous = next;
        }
    }
}

struct TPieceCase {
    std::string_view keyword;
    double a;
    double b;
    bool samePiece;
};

const std::vector<TPieceCase> PieceCases = {
    // Gamma's recurrence count changes between 0.5 and 7.5, a pole lies between -0.5 and -1.5.
    {"GAMMA", 0.5, 7.5, true},      {"GAMMA", -0.2, -0.9, true},      {"GAMMA", -0.5, -1.5, false},
    {"GAMMA", 0.5, -0.5, false},    {"GAMMA", -170.5, -171.5, false}, {"GAMMA", Nan, -1e300, true},
    {"GAMMALN", -3.5, -2.5, false}, {"GAMMALN", 2, 19, true},         {"DIGAMMA", -4.9, -4.1, true},
    {"DIGAMMA", -4.1, -3.9, false}, {"DIGAMMA", 0.01, 100, true},     {"EULERPHI", 5.6, 6.4, true},
    {"EULERPHI", 6.4, 6.6, false},  {"GSUMME", -60, -55, true},       {"GSUMME", -49, 49, true},
    {"GSUMME", 49, 51, false},      {"GSUMME", -51, 51, false},       {"BESSJ0", 7.9, 8.1, true},
    {"AI", -2.2, -2, true},         {"BI", 8.2, 8.4, true},           {"BI", 25.7, 25.8, false},
    {"SN", -100, 100, true},
};

TEST_F(SpecialDerivatives, TellThePieceAcrossPolesClampsAndLimitsOnly) {
    for (const TPieceCase& c : PieceCases) {
        const int code = FunctionCode(c.keyword);
        const bool same =
            Derivatives(code, c.a, evaluator).Piece == Derivatives(code, c.b, evaluator).Piece;
        EXPECT_EQ(same, c.samePiece) << c.keyword << " at " << c.a << " and " << c.b;
    }
}

TEST_F(SpecialDerivatives, AreZeroWhereTheKeywordIsConstant) {
    const std::vector<std::pair<std::string_view, double>> cases = {
        {"EULERPHI", 6.2}, {"GAUSS", 60}, {"GSUMME", -70}, {"GSUMME", 55}, {"BI", 30}};
    for (const auto& [keyword, x] : cases) {
        const TKeywordDerivatives d = Derivatives(FunctionCode(keyword), x, evaluator);
        EXPECT_EQ(d.D1, 0) << keyword << " at " << x;
        EXPECT_EQ(d.D2, 0) << keyword << " at " << x;
        EXPECT_EQ(d.D3, 0) << keyword << " at " << x;
    }
}

} // namespace
