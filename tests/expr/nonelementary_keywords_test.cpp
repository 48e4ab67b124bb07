/*
 * Calls the special keywords directly by function code, without parsing a formula, and checks
 * value and status. Table rows run through one parameterised test that shares its fixture with the
 * single tests, so both kinds start from a fresh evaluator. ApplySpecialKeyword receives only one
 * argument; further inputs and lasting effects go through evaluator.State: ParamP, ParamQ, the
 * auxiliary texts, the random state and the status. Tests that depend on these set them before the
 * call, and those making several calls must allow for what the previous one left behind.
 */
#include "expr/fktint.h"
#include "nonelementary_keywords.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <ostream>

namespace {

// A NaN argument makes ordered comparisons false, so it can slip through a range check that only
// looks for values outside the limits. Several tables therefore have a row for it.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

// Function codes of the special keywords.
constexpr int Si = 21, F1 = 76, F2 = 79, F3 = 82, F4 = 85, Gamma = 127, Gauss = 133, Mcarlo = 139,
              Ci = 146, Ei = 149, Beta = 152, BessJ0 = 157, BessJ1 = 164, F5 = 217, GammaLn = 241,
              GSumme = 295, Sn = 302, Cn = 305, Dn = 308, EulerPhi = 311, Ai = 320, Bi = 323,
              Digamma = 340;

class SpecialKeywords : public testing::Test {
  protected:
    TEvaluator evaluator; // fresh for every test
};

TEST_F(SpecialKeywords, RecognisesExactlyTheSpecialCodes) {
    // This list of 23 codes is repeated in ExtremeArgumentsGiveANumber; a new special keyword
    // belongs in both, or one of the two tests passes without covering it.
    for (const int code :
         {Si,     F1, F2,      F3,     F4, Gamma, Gauss, Mcarlo,   Ci, Ei, Beta,   BessJ0,
          BessJ1, F5, GammaLn, GSumme, Sn, Cn,    Dn,    EulerPhi, Ai, Bi, Digamma})
        EXPECT_TRUE(IsSpecialKeyword(code)) << code;
    // SQR, SIN, inside GAMMA, SQRT, COSH, DN + 1, unknown name.
    for (const int code : {1, 24, 128, 5, 58, 309, 0})
        EXPECT_FALSE(IsSpecialKeyword(code)) << code;
}

struct TKeywordCase {
    const char* label;
    int code;
    double argument;
    // BETA reads its second argument from here; the rows for other keywords leave it at 0.
    double paramP;
    double expected;
    // With 0 the result must equal the expected value, because EXPECT_NEAR accepts a difference up
    // to and including the tolerance. A NaN result fails with any tolerance.
    double tolerance;
    TEvalStatus status;
};

void PrintTo(const TKeywordCase& c, std::ostream* os) {
    *os << c.label;
}

// WithParamInterface adds the row to the existing fixture, so table tests get the same evaluator
// member as the TEST_F tests.
class KeywordTable : public SpecialKeywords, public testing::WithParamInterface<TKeywordCase> {};

TEST_P(KeywordTable, GivesValueAndStatus) {
    const TKeywordCase& c = GetParam();
    // Must come before the call, since the second operand reaches the keyword only through the
    // state.
    evaluator.State.ParamP = c.paramP;
    const double value = ApplySpecialKeyword(c.code, c.argument, evaluator);
    EXPECT_NEAR(value, c.expected, c.tolerance);
    EXPECT_EQ(evaluator.State.EvalStatus, c.status);
}

// This is gamma at 1/2. The value at -1/2 follows from gamma(x) = gamma(x + 1) / x, which gives
// SqrtPi / -0.5 = -2 * SqrtPi.
const double SqrtPi = std::sqrt(std::numbers::pi);

// Gamma has poles at 0 and the negative integers, which give 0 with esRange, as does 44 above the
// upper limit. Far below zero a half-integer is no pole: the true value is too small for a double,
// so 0 comes with esOk. Just below 2^52 doubles are 0.5 apart, so this is the last range where
// such halves exist. Beta fails when its sum hits a pole, even if both arguments are fine: 0.5 +
// -1.5 = -1.
INSTANTIATE_TEST_SUITE_P(
    GammaAndBeta, KeywordTable,
    testing::Values(TKeywordCase{"gamma at 0", Gamma, 0, 0, 0, 0, esRange},
                    TKeywordCase{"gamma at -3", Gamma, -3, 0, 0, 0, esRange},
                    TKeywordCase{"gamma at 44", Gamma, 44, 0, 0, 0, esRange},
                    TKeywordCase{"gamma at NaN", Gamma, Nan, 0, 0, 0, esRange},
                    TKeywordCase{"gamma at -inf", Gamma, -INFINITY, 0, 0, 0, esRange},
                    TKeywordCase{"gamma at 5", Gamma, 5, 0, 24, 0, esOk},
                    TKeywordCase{"gamma at 0.5", Gamma, 0.5, 0, SqrtPi, 1e-6, esOk},
                    TKeywordCase{"gamma at 1.5", Gamma, 1.5, 0, 0.886226925452758, 1e-7, esOk},
                    TKeywordCase{"gamma at -0.5", Gamma, -0.5, 0, -2 * SqrtPi, 1e-6, esOk},
                    TKeywordCase{"gamma at -2.5", Gamma, -2.5, 0, -0.9453087204829419, 1e-6, esOk},
                    TKeywordCase{"gamma at 43", Gamma, 43, 0, 1.4050061177528798e51, 1e39, esOk},
                    TKeywordCase{"gamma far below zero", Gamma, -1e15 - 0.5, 0, 0, 0, esOk},
                    TKeywordCase{"gamma just below 2^52", Gamma, -4503599627370495.5, 0, 0, 0,
                                 esOk},
                    TKeywordCase{"beta(2;3)", Beta, 2, 3, 1.0 / 12, 1e-12, esOk},
                    TKeywordCase{"beta(0;1)", Beta, 0, 1, 0, 0, esRange},
                    TKeywordCase{"beta at a pole of the sum", Beta, 0.5, -1.5, 0, 0, esRange}));

// The density reports esRange at 60 and -60, whereas the cumulative gsumme runs out to exactly 0
// or 1 with esOk, even for infinity. The expected values at 1 and -1 add up to 1, as the symmetry
// of the distribution demands.
INSTANTIATE_TEST_SUITE_P(
    NormalDistribution, KeywordTable,
    testing::Values(TKeywordCase{"gauss at 0", Gauss, 0, 0, 1 / 2.506628274631, 0, esOk},
                    TKeywordCase{"gauss at 1", Gauss, 1, 0, 0.24197072451914337, 1e-12, esOk},
                    TKeywordCase{"gauss at 60", Gauss, 60, 0, std::exp(-1250.0) / 2.506628274631, 0,
                                 esRange},
                    TKeywordCase{"gauss at -60", Gauss, -60, 0, 0, 0, esRange},
                    TKeywordCase{"gsumme at 0", GSumme, 0, 0, 0.5, 0, esOk},
                    TKeywordCase{"gsumme at 1", GSumme, 1, 0, 0.8413447460685429, 1e-3, esOk},
                    TKeywordCase{"gsumme at -1", GSumme, -1, 0, 0.15865525393145707, 1e-3, esOk},
                    TKeywordCase{"gsumme at 2", GSumme, 2, 0, 0.9772498680518208, 1e-3, esOk},
                    TKeywordCase{"gsumme far right", GSumme, 1e200, 0, 1, 0, esOk},
                    TKeywordCase{"gsumme far left", GSumme, -INFINITY, 0, 0, 0, esOk}));

// The limits themselves are refused: si fails at 0 and at 50, ei at 40. Si(0) is mathematically 0,
// so there only the status shows that the argument was rejected.
INSTANTIATE_TEST_SUITE_P(
    IntegralFunctions, KeywordTable,
    testing::Values(TKeywordCase{"si(1)", Si, 1, 0, 0.9460830703671830, 1e-4, esOk},
                    TKeywordCase{"si(10)", Si, 10, 0, 1.6583475942188740, 1e-4, esOk},
                    TKeywordCase{"si(0)", Si, 0, 0, 0, 0, esDomain},
                    TKeywordCase{"si(50)", Si, 50, 0, 0, 0, esDomain},
                    TKeywordCase{"si(NaN)", Si, Nan, 0, 0, 0, esDomain},
                    TKeywordCase{"ci(1)", Ci, 1, 0, 0.3374039229009681, 1e-4, esOk},
                    TKeywordCase{"ci(10)", Ci, 10, 0, -0.0454564330044554, 1e-4, esOk},
                    TKeywordCase{"ci(-1)", Ci, -1, 0, 0, 0, esDomain},
                    TKeywordCase{"ci(NaN)", Ci, Nan, 0, 0, 0, esDomain},
                    TKeywordCase{"ei(1)", Ei, 1, 0, 1.8951178163559368, 1e-4, esOk},
                    TKeywordCase{"ei(10)", Ei, 10, 0, 2492.2289762418778, 1e-3, esOk},
                    TKeywordCase{"ei(40)", Ei, 40, 0, 0, 0, esDomain},
                    TKeywordCase{"ei(NaN)", Ei, Nan, 0, 0, 0, esDomain}));

// Halves round to the even neighbour: 9.5 goes to 10 but 8.5 to 8, and 0.5 goes to 0, which is
// refused like any result outside 1 to 10000. Huge values and NaN have to be rejected before a
// conversion to an integer, which would be undefined for them.
INSTANTIATE_TEST_SUITE_P(
    Totient, KeywordTable,
    testing::Values(TKeywordCase{"phi(1)", EulerPhi, 1, 0, 1, 0, esOk},
                    TKeywordCase{"phi(9)", EulerPhi, 9, 0, 6, 0, esOk},
                    TKeywordCase{"phi(12)", EulerPhi, 12, 0, 4, 0, esOk},
                    TKeywordCase{"phi(9.5) rounds to 10", EulerPhi, 9.5, 0, 4, 0, esOk},
                    TKeywordCase{"phi(8.5) rounds to 8", EulerPhi, 8.5, 0, 4, 0, esOk},
                    TKeywordCase{"phi(10000)", EulerPhi, 10000, 0, 4000, 0, esOk},
                    TKeywordCase{"phi(0)", EulerPhi, 0, 0, 0, 0, esSyntax},
                    TKeywordCase{"phi(0.5) rounds to 0", EulerPhi, 0.5, 0, 0, 0, esSyntax},
                    TKeywordCase{"phi(10001)", EulerPhi, 10001, 0, 0, 0, esSyntax},
                    TKeywordCase{"phi(1e300)", EulerPhi, 1e300, 0, 0, 0, esSyntax},
                    TKeywordCase{"phi(NaN)", EulerPhi, Nan, 0, 0, 0, esSyntax}));

// Negative arguments check the symmetry of the Bessel functions: J0 is even, so -10 gives J0(10),
// while J1 is odd, so -1 gives -J1(1). Digamma(2) is 1 minus Euler's constant, 1 - 0.57722 =
// 0.42278.
INSTANTIATE_TEST_SUITE_P(
    ViaDispatcher, KeywordTable,
    testing::Values(TKeywordCase{"gammaln(0.5)", GammaLn, 0.5, 0, 0.5723649429, 1e-9, esOk},
                    TKeywordCase{"gammaln(0)", GammaLn, 0, 0, 0, 0, esRange},
                    TKeywordCase{"gammaln(20.500001)", GammaLn, 20.500001, 0, 0, 0, esRange},
                    TKeywordCase{"bessj0(-10)", BessJ0, -10, 0, -0.2459357645, 1e-7, esOk},
                    TKeywordCase{"bessj1(-1)", BessJ1, -1, 0, -0.4400505857, 1e-7, esOk},
                    TKeywordCase{"digamma(2)", Digamma, 2, 0, 0.4227843350984671, 1e-12, esOk},
                    TKeywordCase{"digamma(-1)", Digamma, -1, 0, 0, 0, esRange}));

// Near their upper limits the sums lose accuracy, but they still settle.
TEST_F(SpecialKeywords, SeriesEndNearTheirUpperLimits) {
    EXPECT_TRUE(std::isfinite(ApplySpecialKeyword(Si, 49.99, evaluator)));
    EXPECT_TRUE(std::isfinite(ApplySpecialKeyword(Ci, 49.99, evaluator)));
    // The result is near 6e15, so a tolerance of 1e3 still demands about twelve correct digits.
    EXPECT_NEAR(ApplySpecialKeyword(Ei, 39.99, evaluator), 5.9811578920092e15, 1e3);
    EXPECT_EQ(evaluator.State.EvalStatus, esOk);
}

// Whatever the argument, every keyword ends with a number (NaN only from a NaN argument).
TEST_F(SpecialKeywords, ExtremeArgumentsGiveANumber) {
    const double inf = std::numeric_limits<double>::infinity();
    // The values cover both zeros, tiny numbers, poles, halves, and both sides of 2^63, about
    // 9.22e18: 9e18 still fits a 64-bit integer, 1e300 does not.
    const double arguments[] = {0,     -0.0,  1e-300, -1e-300, 1,    -1,    2.5,
                                -2.5,  43.5,  -43.5,  -180.5,  1e15, -1e15, 9e18,
                                -9e18, 1e300, -1e300, inf,     -inf};
    for (const int code :
         {Si,     F1, F2,      F3,     F4, Gamma, Gauss, Mcarlo,   Ci, Ei, Beta,   BessJ0,
          BessJ1, F5, GammaLn, GSumme, Sn, Cn,    Dn,    EulerPhi, Ai, Bi, Digamma}) {
        for (const double v : arguments) {
            SCOPED_TRACE(testing::Message() << "code " << code << " at " << v);
            // Resetting the whole state gives each call the same parameters, empty auxiliary texts
            // and random state, so a failure does not depend on the calls before it.
            evaluator.State = {};
            // Only NaN fails here; an infinite result would pass.
            EXPECT_FALSE(std::isnan(ApplySpecialKeyword(code, v, evaluator)));
        }
    }
}

TEST_F(SpecialKeywords, DispatcherClearsAnEarlierStatusOnSuccess) {
    // A leftover error is planted first, since with the default status the test could not tell
    // clearing from doing nothing.
    evaluator.State.EvalStatus = esDomain;
    ApplySpecialKeyword(BessJ0, 1, evaluator);
    EXPECT_EQ(evaluator.State.EvalStatus, esOk);
}

// In a formula this decides whether an earlier operand's status survives: INT(X)+AI(0) keeps
// esStep, while a keyword that clears the status would end with esOk.
TEST_F(SpecialKeywords, AiryAndJacobiLeaveTheStatusAlone) {
    for (const int code : {Ai, Bi, Sn, Cn, Dn}) {
        evaluator.State.EvalStatus = esStep;
        ApplySpecialKeyword(code, 1, evaluator);
        EXPECT_EQ(evaluator.State.EvalStatus, esStep) << code;
    }
}

TEST_F(SpecialKeywords, AiryKeywordsPickTheirOutput) {
    EXPECT_NEAR(ApplySpecialKeyword(Ai, -10, evaluator), 0.0402412385, 1e-8);
    EXPECT_NEAR(ApplySpecialKeyword(Bi, -10, evaluator), -0.3146798296, 1e-8);
    // Both outputs are cut off at 30: the true Ai(30) is tiny but not zero, and Bi(30) is far
    // above 1e10.
    EXPECT_EQ(ApplySpecialKeyword(Ai, 30, evaluator), 0);
    EXPECT_EQ(ApplySpecialKeyword(Bi, 30, evaluator), 1e10);
}

// ParamQ is 0 in a fresh state. With modulus 0, sn and cn become sine and cosine, and dn = sqrt(1
// - 0 * sn^2) is exactly 1.
TEST_F(SpecialKeywords, JacobiKeywordsWithQZeroAreCircular) {
    for (const double x : {-3.0, -0.4, 0.7, 2.0}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(ApplySpecialKeyword(Sn, x, evaluator), std::sin(x), 1e-15);
        EXPECT_NEAR(ApplySpecialKeyword(Cn, x, evaluator), std::cos(x), 1e-15);
        EXPECT_EQ(ApplySpecialKeyword(Dn, x, evaluator), 1);
    }
}

TEST_F(SpecialKeywords, JacobiKeywordsTakeTheModulusFromQ) {
    // Q is the modulus k itself, not its square: dn = sqrt(1 - 0.25 * 0.47508^2) = 0.97138.
    // Reading Q as k^2 would give about 0.942.
    evaluator.State.ParamQ = 0.5;
    EXPECT_NEAR(ApplySpecialKeyword(Sn, 0.5, evaluator), 0.4750829360, 1e-9);
    EXPECT_NEAR(ApplySpecialKeyword(Cn, 0.5, evaluator), 0.8799410230, 1e-9);
    EXPECT_NEAR(ApplySpecialKeyword(Dn, 0.5, evaluator), 0.9713773988, 1e-9);
}

TEST_F(SpecialKeywords, AuxiliaryFormulasAreEmpty) {
    for (const int code : {F1, F2, F3, F4, F5}) {
        // Set back for each code, so that an esSyntax found below comes from this call and not
        // from the previous one.
        evaluator.State.EvalStatus = esOk;
        EXPECT_EQ(ApplySpecialKeyword(code, 2, evaluator), 0) << code;
        EXPECT_EQ(evaluator.State.EvalStatus, esSyntax) << code;
    }
}

TEST_F(SpecialKeywords, FirstDrawOfAFreshRunIsTheSmallestReal) {
    // A draw replaces the state s by s * 134775813 + 1 modulo 2^32 and, for argument 0, returns
    // the new state divided by 2^32. From state 0 that is 1/2^32.
    EXPECT_EQ(ApplySpecialKeyword(Mcarlo, 0, evaluator), 2.3283064365386963e-10);
    EXPECT_EQ(evaluator.State.RandomState, 1u);
    EXPECT_EQ(evaluator.State.EvalStatus, esOk);
}

TEST_F(SpecialKeywords, FirstWholeDrawOfAFreshRunIsZero) {
    // A whole draw multiplies the new state by the bound and keeps the part above 32 bits: 1 * 6 /
    // 2^32 truncates to 0.
    EXPECT_EQ(ApplySpecialKeyword(Mcarlo, 6, evaluator), 0);
}

// The states after 2, 3 and 4 draws are 134775814, 3698175007 and 870078620.
TEST_F(SpecialKeywords, WholeDrawsTakeTheUpperHalfOfTheProduct) {
    // This draw only moves the state to 1. The next three give 134775814 * 6 / 2^32 = 0.19,
    // 3698175007 * 6 / 2^32 = 5.17 and 870078620 * 1000 / 2^32 = 202.6, each truncated; 6.9 is
    // first cut to the bound 6.
    ApplySpecialKeyword(Mcarlo, 0, evaluator);
    EXPECT_EQ(ApplySpecialKeyword(Mcarlo, 6, evaluator), 0);
    EXPECT_EQ(ApplySpecialKeyword(Mcarlo, 6.9, evaluator), 5);
    EXPECT_EQ(ApplySpecialKeyword(Mcarlo, 1000, evaluator), 202);
    EXPECT_EQ(evaluator.State.RandomState, 870078620u);
}

TEST_F(SpecialKeywords, WholeDrawsReduceTheBoundToItsLow32Bits) {
    // The state is set again before each draw, so all three work with the same next state,
    // 3698175007.
    evaluator.State.RandomState = 134775814u;
    // 2^32 + 6 reduces to 6; -1 reduces to 2^32 - 1 and reads back as signed.
    EXPECT_EQ(ApplySpecialKeyword(Mcarlo, 4294967302.0, evaluator), 5);
    evaluator.State.RandomState = 134775814u;
    // The upper half of 3698175007 * (2^32 - 1) is 3698175006, which as a signed 32-bit number is
    // 3698175006 - 2^32 = -596792290.
    EXPECT_EQ(ApplySpecialKeyword(Mcarlo, -1, evaluator), -596792290);
    evaluator.State.RandomState = 134775814u;
    // Only an argument of exactly 0 asks for a real number; 0.5 is a whole draw whose bound
    // truncates to 0, so the result is 0.
    EXPECT_EQ(ApplySpecialKeyword(Mcarlo, 0.5, evaluator), 0);
}

TEST_F(SpecialKeywords, DrawBeyondTheRangeOfTruncationIsADomainError) {
    // Both 2^63 and -2^63 are refused, although the negative one would still fit a signed 64-bit
    // integer.
    for (const double x : {9223372036854775808.0, -9223372036854775808.0, 1e300, Nan}) {
        SCOPED_TRACE(x);
        evaluator.State.EvalStatus = esOk;
        EXPECT_EQ(ApplySpecialKeyword(Mcarlo, x, evaluator), 0);
        EXPECT_EQ(evaluator.State.EvalStatus, esDomain);
    }
    // Every evaluation draws once, refused or not.
    EXPECT_EQ(evaluator.State.RandomState, 870078620u);
}

} // namespace
