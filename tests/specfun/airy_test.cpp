/*
 * Checks the Airy functions Ai and Bi, which AiryFunctions computes together, against table
 * values, at the points where it changes its form of computation and beyond the ends of its range.
 * Each test calls it through Airy, which turns the two output parameters into a pair, and no state
 * passes between tests. Tolerances follow the form in use: wide for the series, close to double
 * precision for the asymptotic forms.
 */
#include "specfun/sonderfunktionen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

struct TAiryValues {
    double ai;
    double bi;
};

// Both values start at 0, so an output left unwritten reads as 0 and not as a random number.
TAiryValues Airy(double x) {
    TAiryValues values{};
    AiryFunctions(x, values.ai, values.bi);
    return values;
}

struct TAiryCase {
    double x;
    double ai;
    double bi;
};

// GoogleTest finds this through the type's namespace and uses it to name a failing case.
void PrintTo(const TAiryCase& c, std::ostream* os) {
    *os << "x = " << c.x;
}

class AiryReference : public testing::TestWithParam<TAiryCase> {};

// Published table values (Abramowitz & Stegun, DLMF); the series stops at a relative term of
// 5e-8, the asymptotic forms are good to near double precision.
TEST_P(AiryReference, MatchesTable) {
    const TAiryCase& c = GetParam();
    const TAiryValues values = Airy(c.x);
    // The relative part carries large values, the absolute one those near 0: Bi at 10 is about
    // 4.6e8 and may be off by about 46.
    EXPECT_NEAR(values.ai, c.ai, 1e-7 * std::abs(c.ai) + 1e-9);
    EXPECT_NEAR(values.bi, c.bi, 1e-7 * std::abs(c.bi) + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    AllForms, AiryReference,
    testing::Values(TAiryCase{1, 0.1352924163128814, 1.2074235949528713},
                    TAiryCase{-1, 0.5355608832923521, 0.1039973894969446},
                    TAiryCase{2, 0.0349241304232744, 3.2980949999782147},
                    TAiryCase{-2, 0.2274074282016856, -0.4123025879563985},
                    TAiryCase{4, 9.5156385120480187e-4, 83.847071408468140},
                    TAiryCase{5, 1.0834442813607442e-4, 657.79204417117118},
                    TAiryCase{-5, 0.3507610090241143, -0.1383691349016006},
                    TAiryCase{10, 1.1047532552898686e-10, 455641153.54822514},
                    TAiryCase{-10, 0.0402412384864432, -0.3146798296438386},
                    // The series' first sum vanishes here, so its relative stop test runs longer.
                    TAiryCase{-1.9863527074304728, 0.2358022112410193, -0.4084214104065343},
                    TAiryCase{25.77, 1.6642658723814696e-39, 1.8838407228086935e37}));

TEST(AiryFunctions, OriginComesExactlyFromOneSeriesPass) {
    const TAiryValues values = Airy(0);
    EXPECT_EQ(values.ai, 0.3550280538878172);
    // Bi(0) is the square root of 3 times Ai(0); the product is formed in double here and must
    // match to the last bit.
    EXPECT_EQ(values.bi, 1.7320508075688772 * 0.3550280538878172);
}

// Ai switches to its asymptotic form above 2.09, Bi above 8.3203353; both sides of each
// switch agree with the tables.
TEST(AiryFunctions, FormsMeetSmoothlyAtTheirBranchPoints) {
    // The points lie 1e-7 apart and Ai itself falls by about 4.7e-9 between them, so each has its
    // own table value. The series may be off by about 6e-10, the asymptotic form by 1e-15 only. If
    // a switch moves, these arguments must move with it.
    const double aiSeries = Airy(2.09).ai;
    const double aiAsymptotic = Airy(2.0900001).ai;
    EXPECT_NEAR(aiSeries, 0.030420318363198378, 2e-8 * aiSeries);
    EXPECT_NEAR(aiAsymptotic, 0.030420313654360145, 1e-15);
    EXPECT_NE(aiSeries, aiAsymptotic);

    const double biSeries = Airy(8.3203353).bi;
    const double biAsymptotic = Airy(8.32033531).bi;
    EXPECT_NEAR(biSeries, 2965170.1766479296, 1e-7 * biSeries);
    EXPECT_NEAR(biAsymptotic, 2965170.2612624863, 1e-14 * biAsymptotic);
}

TEST(AiryFunctions, BeyondTheUpperLimitAndForNanGivesTheSubstitutes) {
    // The first value lies just above 25.77, which the table cases still expect to be computed.
    // NaN compares false with every number, so its result depends on which way round the limit is
    // tested.
    for (const double x : {25.7700001, 1e300, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(x);
        const TAiryValues values = Airy(x);
        EXPECT_EQ(values.ai, 0);
        EXPECT_EQ(values.bi, 1e10);
    }
}

TEST(AiryFunctions, FarOutOnTheOscillatorySideStaysFinite) {
    // The sine of an infinite phase is NaN, which the finite checks would catch.
    for (const double x : {-1e20, -1e300, -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(x);
        const TAiryValues values = Airy(x);
        EXPECT_TRUE(std::isfinite(values.ai));
        EXPECT_TRUE(std::isfinite(values.bi));
        // The amplitude shrinks as the fourth root of |x|: at -1e20 it is about 0.56 * 1e-5, just
        // inside the tolerance.
        EXPECT_NEAR(values.ai, 0, 1e-5);
        EXPECT_NEAR(values.bi, 0, 1e-5);
    }
}

} // namespace
