/*
 * Checks SpecialFunction, a single entry point that picks ln Gamma, the Bessel functions J0 and J1
 * or digamma by a kind, and answers with a value, a failure flag and a status. Most tests go
 * through Call, which presets the outputs and gathers the results. Two case types drive the
 * tables: arguments that must be refused, and arguments with an expected value and a tolerance of
 * their own. The other tests pin the clearing of the outputs, exact results, and the behaviour at
 * branch changes and near poles.
 */
#include "specfun/sonderfunktionen.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct TCall {
    double value;
    bool failed;
    std::uint8_t status;
};

// The status starts at 4, so a 0 afterwards was written by the function. The flag starts false, so
// a true one was set by it; that a flag already set is cleared needs the separate test below.
TCall Call(TSpecialFunctionKind kind, double x) {
    bool failed = false;
    std::uint8_t status = 4;
    const double value = SpecialFunction(kind, failed, x, status);
    return {value, failed, status};
}

TEST(SpecialFunction, ClearsFlagAndStatusOnEntry) {
    // Both start out set, as if left over from an earlier failed call.
    bool failed = true;
    std::uint8_t status = 3;
    SpecialFunction(sfBesselJ0, failed, 1, status);
    EXPECT_FALSE(failed);
    EXPECT_EQ(status, 0);
}

TEST(SpecialFunction, UnknownKindFails) {
    const TCall call = Call(static_cast<TSpecialFunctionKind>(3), 1);
    EXPECT_TRUE(call.failed);
    // A refused call gives 0, which is also the true J1 at 0, so a caller can tell them apart by
    // the flag alone.
    EXPECT_EQ(call.value, 0);
}

struct TFailureCase {
    TSpecialFunctionKind kind;
    double x;
};

// Shared by the two case printers below. The cast prints a number even if the enumeration is based
// on a character type.
void PrintTo(TSpecialFunctionKind kind, std::ostream* os) {
    *os << "kind " << static_cast<int>(kind);
}

void PrintTo(const TFailureCase& c, std::ostream* os) {
    PrintTo(c.kind, os);
    *os << " at " << c.x;
}

class SpecialFunctionFailure : public testing::TestWithParam<TFailureCase> {};

TEST_P(SpecialFunctionFailure, SetsFlagAndGivesZero) {
    const TCall call = Call(GetParam().kind, GetParam().x);
    EXPECT_TRUE(call.failed);
    EXPECT_EQ(call.value, 0);
    // A refusal shows in the flag and not in the status, which is cleared here just as after a
    // success.
    EXPECT_EQ(call.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, SpecialFunctionFailure,
    testing::Values(TFailureCase{sfLnGamma, -4.5}, TFailureCase{sfLnGamma, 20.500001},
                    TFailureCase{sfLnGamma, 0}, TFailureCase{sfLnGamma, -1},
                    TFailureCase{sfLnGamma, -2}, TFailureCase{sfLnGamma, -3},
                    TFailureCase{sfLnGamma, -4}, TFailureCase{sfLnGamma, -0.5},
                    TFailureCase{sfLnGamma, 5e-17}, TFailureCase{sfLnGamma, Nan},
                    TFailureCase{sfLnGamma, Inf}, TFailureCase{sfLnGamma, -Inf},
                    TFailureCase{sfDigamma, 0}, TFailureCase{sfDigamma, -1},
                    TFailureCase{sfDigamma, -3.000001}, TFailureCase{sfDigamma, -1e300},
                    TFailureCase{sfDigamma, Nan}, TFailureCase{sfDigamma, -Inf},
                    TFailureCase{sfDigamma, 1e-310}));

// The tolerance is absolute and belongs to the case, since accuracy differs by function and by
// range.
struct TValueCase {
    TSpecialFunctionKind kind;
    double x;
    double expected;
    double tolerance;
};

void PrintTo(const TValueCase& c, std::ostream* os) {
    PrintTo(c.kind, os);
    *os << " at " << c.x;
}

class SpecialFunctionValue : public testing::TestWithParam<TValueCase> {};

TEST_P(SpecialFunctionValue, MatchesReference) {
    const TValueCase& c = GetParam();
    const TCall call = Call(c.kind, c.x);
    // Needed beside the comparison: a refused call gives 0, which would pass for J0 at infinity,
    // where 0 is expected.
    EXPECT_FALSE(call.failed);
    EXPECT_NEAR(call.value, c.expected, c.tolerance);
}

// Published table values (Abramowitz & Stegun, DLMF), to the accuracy of each approximation.
// The Lanczos series is good to about 2e-10 for positive x; below 0 it is applied unchanged and
// only near ln |Gamma|.
INSTANTIATE_TEST_SUITE_P(LnGamma, SpecialFunctionValue,
                         testing::Values(TValueCase{sfLnGamma, 0.5, 0.5723649429247001, 3e-10},
                                         TValueCase{sfLnGamma, 1.5, -0.1207822376352452, 3e-10},
                                         TValueCase{sfLnGamma, 2.5, 0.2846828704729192, 3e-10},
                                         TValueCase{sfLnGamma, 10, 12.801827480081470, 3e-10},
                                         TValueCase{sfLnGamma, 20, 39.339884187199494, 3e-10},
                                         TValueCase{sfLnGamma, 20.5, 40.8, 0.05},
                                         TValueCase{sfLnGamma, 1, 0, 1e-10},
                                         TValueCase{sfLnGamma, 3, 0.6931471805599453, 2e-10},
                                         TValueCase{sfLnGamma, -1.5, 0.8600470153764810, 1e-8},
                                         TValueCase{sfLnGamma, -3.5, -1.3090066849930420, 1e-4}));

// The rational forms are good to about 3e-9 (less close to 8), the asymptotic forms to 3e-10.
INSTANTIATE_TEST_SUITE_P(BesselJ0, SpecialFunctionValue,
                         testing::Values(TValueCase{sfBesselJ0, 1, 0.7651976865579666, 1e-8},
                                         TValueCase{sfBesselJ0, 2, 0.2238907791412357, 1e-8},
                                         TValueCase{sfBesselJ0, -3, -0.2600519549019334, 1e-8},
                                         TValueCase{sfBesselJ0, 5, -0.1775967713143383, 1e-8},
                                         TValueCase{sfBesselJ0, 7.999999, 0.1716510417738296, 5e-7},
                                         TValueCase{sfBesselJ0, 8, 0.1716508071375539, 1e-9},
                                         TValueCase{sfBesselJ0, 10, -0.2459357644513483, 1e-9},
                                         TValueCase{sfBesselJ0, -10, -0.2459357644513483, 1e-9},
                                         TValueCase{sfBesselJ0, 20, 0.1670246643405832, 1e-9},
                                         TValueCase{sfBesselJ0, 1e300, 0, 1e-140},
                                         TValueCase{sfBesselJ0, Inf, 0, 0}));

// J1 is odd, so the sign of x has to come through both the rational and the asymptotic form: -1
// and -8 cover one each. At -Inf the tolerance is 0, so the result must be exactly zero, where a
// sine of infinity would give NaN.
INSTANTIATE_TEST_SUITE_P(BesselJ1, SpecialFunctionValue,
                         testing::Values(TValueCase{sfBesselJ1, 1, 0.4400505857449335, 1e-8},
                                         TValueCase{sfBesselJ1, -1, -0.4400505857449335, 1e-8},
                                         TValueCase{sfBesselJ1, 2, 0.5767248077568734, 1e-8},
                                         TValueCase{sfBesselJ1, 5, -0.3275791375914652, 1e-8},
                                         TValueCase{sfBesselJ1, -8, -0.2346363468539146, 1e-9},
                                         TValueCase{sfBesselJ1, 10, 0.0434727461688614, 1e-9},
                                         TValueCase{sfBesselJ1, 20, 0.0668331241758500, 1e-9},
                                         TValueCase{sfBesselJ1, -Inf, 0, 0}));

// Digamma has the same value at -0.5 and 1.5, because the cotangent term that links x and 1 - x
// vanishes there. -2.999999 lies 1e-6 above the pole at -3, where the value is about -1/1e-6 =
// -1e6; the tolerance of 10 takes in the small constant that remains. For huge x it is the
// logarithm: ln 1e300 is 690.7755.
INSTANTIATE_TEST_SUITE_P(Digamma, SpecialFunctionValue,
                         testing::Values(TValueCase{sfDigamma, 0.25, -4.2274535333762654, 1e-12},
                                         TValueCase{sfDigamma, 0.5, -1.9635100260214235, 1e-12},
                                         TValueCase{sfDigamma, 1.5, 0.0364899739785765, 1e-12},
                                         TValueCase{sfDigamma, 2, 0.4227843350984671, 1e-12},
                                         TValueCase{sfDigamma, 3, 0.9227843350984671, 1e-12},
                                         TValueCase{sfDigamma, 10, 2.2517525890667211, 1e-12},
                                         TValueCase{sfDigamma, 25, 3.1987425128519740, 1e-12},
                                         TValueCase{sfDigamma, -0.5, 0.0364899739785765, 1e-12},
                                         TValueCase{sfDigamma, -2.999999, -1e6, 10},
                                         TValueCase{sfDigamma, 1e300, 690.77552789821368, 1e-10}));

TEST(SpecialFunction, ExactValuesOfTheFormulas) {
    // At 0 only the constant terms of the rational form are left. Their quotient is about 2.8e-9
    // above the true value of 1, and that is the result expected.
    EXPECT_EQ(Call(sfBesselJ0, 0).value, 57568490574.0 / 57568490411.0);
    EXPECT_EQ(Call(sfBesselJ1, 0).value, 0);
    EXPECT_EQ(Call(sfDigamma, 1).value, -0.5772156649015329);
    // Near 0 digamma is -1/x less Euler's constant, here -1e6 - 0.577.
    EXPECT_EQ(Call(sfDigamma, 0.000001).value, -0.5772156649015329 - 1e6);
    EXPECT_EQ(Call(sfDigamma, Inf).value, Inf);
    EXPECT_NE(Call(sfLnGamma, 1).value, 0);
    // The true value is 0. The approximation leaves about -3.41e-11, held to 1e-13, so a change to
    // a coefficient will most likely show here.
    EXPECT_NEAR(Call(sfLnGamma, 1).value, -3.41e-11, 0.01e-11);
}

// J0 falls with slope -J1(8), about -0.235, so over the step of 1e-6 it moves by some 2.3e-7. The
// limit of 1e-6 leaves room for that and for the error of the rational form near 8.
TEST(SpecialFunction, BesselBranchChangeAtEightIsSmooth) {
    const double rational = Call(sfBesselJ0, 7.999999).value;
    const double asymptotic = Call(sfBesselJ0, 8).value;
    EXPECT_NEAR(rational, 0.1716508, 1e-6);
    EXPECT_NEAR(rational, asymptotic, 1e-6);
    EXPECT_NE(rational, asymptotic);
}

TEST(SpecialFunction, DigammaNearPolesIsRefusedOnlyOnTheRightOfThem) {
    // The refused argument lies 1e-6 below the pole at -2. One 2e-5 below it and one 1e-6 above it
    // both get a value, so the refused zone is narrow and on one side only.
    EXPECT_TRUE(Call(sfDigamma, -2.000001).failed);
    EXPECT_FALSE(Call(sfDigamma, -2.00002).failed);
    EXPECT_FALSE(Call(sfDigamma, -1.999999).failed);
}

} // namespace
