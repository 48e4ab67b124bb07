/*
 * Checks the Jacobi elliptic functions sn, cn and dn against reference values, against the
 * circular and hyperbolic functions they turn into at modulus 0 and 1, and at zero, tiny, huge and
 * NaN arguments. All calls go through Jacobi, whose second argument is not the modulus k but 1 -
 * k^2: 1 means modulus 0, 0 means modulus 1 and a negative value a modulus above 1. The tests
 * share no state.
 */
#include "specfun/sonderfunktionen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

struct TJacobiValues {
    double sn;
    double cn;
    double dn;
};

TJacobiValues Jacobi(double u, double mc) {
    TJacobiValues values{};
    JacobiElliptic(u, mc, values.sn, values.cn, values.dn);
    return values;
}

struct TJacobiCase {
    double u;
    double modulus;
    TJacobiValues expected;
};

void PrintTo(const TJacobiCase& c, std::ostream* os) {
    *os << "u = " << c.u << ", k = " << c.modulus;
}

class JacobiReference : public testing::TestWithParam<TJacobiCase> {};

// Reference values of sn, cn, dn (u | m = k^2) from published tables and independent
// high-precision evaluation.
TEST_P(JacobiReference, MatchesReference) {
    const TJacobiCase& c = GetParam();
    // The cases list k, the call wants 1 - k^2: 0.5 becomes 0.75, and 2 becomes -3, which covers a
    // modulus above 1.
    const TJacobiValues values = Jacobi(c.u, 1 - c.modulus * c.modulus);
    EXPECT_NEAR(values.sn, c.expected.sn, 1e-9);
    EXPECT_NEAR(values.cn, c.expected.cn, 1e-9);
    EXPECT_NEAR(values.dn, c.expected.dn, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Moduli, JacobiReference,
    testing::Values(
        TJacobiCase{0.5, 0.5, {0.4750829360285365, 0.8799410229637583, 0.9713773988381788}},
        TJacobiCase{1, 0.9, {0.7776421283163472, 0.6287071816574246, 0.7142624891570141}},
        TJacobiCase{-1, 0.9, {-0.7776421283163472, 0.6287071816574246, 0.7142624891570141}},
        TJacobiCase{
            2, std::sqrt(0.999), {0.9642329639382919, 0.2650562039545136, 0.2668043036825342}},
        TJacobiCase{1, 2, {0.4814490887991387, 0.8764740583123262, -0.2698649654510866}}));

TEST(JacobiElliptic, ModulusZeroGivesTheCircularFunctions) {
    for (const double u : {0.1, 1.0, -2.5, 3.0, 100.0}) {
        SCOPED_TRACE(u);
        const TJacobiValues values = Jacobi(u, 1);
        EXPECT_NEAR(values.sn, std::sin(u), 1e-15);
        EXPECT_NEAR(values.cn, std::cos(u), 1e-15);
        // dn is the root of 1 - k^2 sn^2, so at k = 0 it is exactly 1 and needs no tolerance.
        EXPECT_EQ(values.dn, 1);
    }
}

TEST(JacobiElliptic, ModulusOneGivesTheHyperbolicFunctions) {
    // At 1000 cosh overflows to infinity, so the expected cn and dn are exactly 0 and sn is 1. The
    // comparisons are exact, so the function has to reach the same doubles as these expressions.
    for (const double u : {0.5, -2.0, 1000.0}) {
        SCOPED_TRACE(u);
        const TJacobiValues values = Jacobi(u, 0);
        EXPECT_EQ(values.sn, std::tanh(u));
        EXPECT_EQ(values.cn, 1 / std::cosh(u));
        EXPECT_EQ(values.dn, values.cn);
    }
}

TEST(JacobiElliptic, ZeroArgumentGivesZeroOneOneForEveryModulus) {
    // Takes in both limits, a modulus of 2 (-3) and one just short of 1 (1e-12), so the result
    // must not depend on the path taken.
    for (const double mc : {1.0, 0.75, 0.0, -3.0, 1e-12}) {
        SCOPED_TRACE(mc);
        const TJacobiValues values = Jacobi(0, mc);
        EXPECT_EQ(values.sn, 0);
        EXPECT_EQ(values.cn, 1);
        EXPECT_EQ(values.dn, 1);
    }
}

// Where cot u would overflow in the ascent, the values are those of the limit u -> 0.
TEST(JacobiElliptic, TinyArgumentsGiveTheLimitValues) {
    for (const double mc : {1.0, 0.75, -3.0}) {
        SCOPED_TRACE(mc);
        const TJacobiValues values = Jacobi(1e-200, mc);
        // For tiny u, sn u equals u to double precision; a few units in the last place are
        // allowed. cn and dn differ from 1 by about u^2, far below what a double can show.
        EXPECT_DOUBLE_EQ(values.sn, 1e-200);
        EXPECT_EQ(values.cn, 1);
        EXPECT_EQ(values.dn, 1);
    }
}

TEST(JacobiElliptic, HugeAndNanArgumentsEnd) {
    // Near 1e300 neighbouring doubles lie many periods apart, so there is no useful reference
    // value. The test asks that the call returns and gives finite numbers.
    const TJacobiValues huge = Jacobi(1e300, 0.75);
    EXPECT_TRUE(std::isfinite(huge.sn) && std::isfinite(huge.cn) && std::isfinite(huge.dn));
    const TJacobiValues nan = Jacobi(std::numeric_limits<double>::quiet_NaN(), 0.75);
    EXPECT_TRUE(std::isnan(nan.sn));
}

} // namespace
