/*
 * Checks how numbers become text, with a decimal comma unless a point is asked for, and how real
 * values become bounded whole pixels. One table of values and expected texts runs through two
 * parameterised tests, first as written and then with its commas turned into points. The plain
 * tests after it carry their own values for padding, huge numbers, forced signs, shortest texts
 * and readouts.
 */
#include "format/number_text.h"
#include "format/pixel_clamp.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace {

// The expected text is written with the comma; the readout test further down uses the same pair.
struct FixedCase {
    double value;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FixedCase; otherwise a failure prints the raw bytes of the struct.
void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << c.value << " -> " << c.expected;
}

class FormatFixedTwoDecimals : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTwoDecimals, MatchesDisplayConvention) {
    EXPECT_EQ(FormatFixed(1, 2, GetParam().value), GetParam().expected);
}

// Rounding, trailing zeros and "-0" go as with the comma.
TEST_P(FormatFixedTwoDecimals, WithADecimalPointOnlyTheMarkDiffers) {
    std::string expected = GetParam().expected;
    // The comma occurs in the table only as the decimal mark, so replacing it gives the whole
    // expected text: "1234,56" becomes "1234.56".
    std::replace(expected.begin(), expected.end(), ',', '.');
    EXPECT_EQ(FormatFixed(1, 2, GetParam().value, '.'), expected);
}

// Ties go away from zero, as 0.125 to "0,13" shows. 0.015 is stored slightly below its decimal
// value and still has to give "0,02", so rounding the stored binary value as it stands is not
// enough.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatFixedTwoDecimals,
    testing::Values(FixedCase{0, "0"}, FixedCase{0.5, "0,5"}, FixedCase{2, "2"},
                    FixedCase{100, "100"}, FixedCase{-10, "-10"}, FixedCase{1234.56, "1234,56"},
                    FixedCase{0.125, "0,13"}, FixedCase{-0.125, "-0,13"}, FixedCase{0.015, "0,02"},
                    FixedCase{-0.004, "0"}, FixedCase{-0.005, "-0,01"}, FixedCase{0.02, "0,02"},
                    FixedCase{9.999, "10"}, FixedCase{-0.0, "0"}, FixedCase{0.84, "0,84"},
                    FixedCase{123456789.125, "123456789,13"}));

// Trailing zeros may be removed only after a decimal mark: 100 must not shrink to "1".
TEST(FormatFixed, ZeroDecimalsKeepsZeros) {
    EXPECT_EQ(FormatFixed(1, 0, 2.5), "3");
    EXPECT_EQ(FormatFixed(1, 0, 100), "100");
    EXPECT_EQ(FormatFixed(1, 0, -0.4), "0");
}

TEST(FormatFixed, PadsToWidth) { // Padding comes before the trailing zeros are removed.
    // 1.5 is first "1,50", padded to six characters as "  1,50"; dropping the zero leaves five,
    // with both spaces kept.
    EXPECT_EQ(FormatFixed(6, 2, 1.5), "  1,5");
    EXPECT_EQ(FormatFixed(6, 2, 1.5, '.'), "  1.5");
}

// From 1e36 on, and for NaN and the infinities, the text is printf's "%g", with neither the
// decimal mark nor the width applied; below 1e36 all the digits are written out.
TEST(FormatFixed, NonFiniteAndHugeValuesGivePrintfText) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        int width;
        double value;
        char mark;
        const char* text;
    } cases[] = {
        {1, nan, ',', "nan"},
        {1, std::copysign(nan, -1), ',', "-nan"}, // 0/0 gives this NaN on x86
        {1, inf, ',', "inf"},
        {1, -inf, '.', "-inf"},
        {8, inf, ',', "inf"},
        {1, 1e300, ',', "1e+300"},
        {1, -1e300, ',', "-1e+300"},
        {1, 1e36, ',', "1e+36"},
        {1, 1.5e40, ',', "1.5e+40"},
        {1, 1.5e40, '.', "1.5e+40"},
        {8, 1.5e40, ',', "1.5e+40"},
        {1, 5e35, ',', "500000000000000021000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatFixed(c.width, 2, c.value, c.mark), c.text);
    }
}

// The sign follows the rounded number: -0.004 rounds to 0 and gets a plus, while -0.005 rounds to
// -0,01 and keeps its minus.
TEST(FormatSigned, GivesEveryNonNegativeNumberAPlus) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "+0"},     {0.5, "+0,5"},     {2, "+2"},      {1234.56, "+1234,56"},
        {-10, "-10"},  {-0.125, "-0,13"}, {-0.004, "+0"}, {-0.0, "+0"},
        {1e-20, "+0"}, {-0.005, "-0,01"}, {9.999, "+10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatSigned(c.value), c.text);
    }
    EXPECT_EQ(FormatSigned(-0.125, '.'), "-0.13");
    EXPECT_EQ(FormatSigned(0.5, '.'), "+0.5");
}

// The text has just the digits needed to identify the double, so 0.1 does not show its binary
// tail.
TEST(FormatShortest, WritesTheMarkAsked) {
    EXPECT_EQ(FormatShortest(-7.72), "-7,72");
    EXPECT_EQ(FormatShortest(-7.72, '.'), "-7.72");
    EXPECT_EQ(FormatShortest(0.1, '.'), "0.1");
    EXPECT_EQ(FormatShortest(1e300, '.'), "1e+300");
}

// Small curvatures keep their value instead of showing "0" or a single digit.
TEST(FormatReadout, KeepsThreeSignificantDigitsBelowATenth) {
    // From a tenth up two decimals are kept, so 0.484 gives "0,48". Below it three significant
    // digits count: 0.09996 rounds to 0,100 and loses its zeros.
    const FixedCase cases[] = {
        {0, "0"},
        {0.484, "0,48"},
        {23.5612, "23,56"},
        {-1, "-1"},
        {0.0425, "0,0425"},
        {0.00160, "0,0016"},
        {-0.00159155, "-0,00159"},
        {2e-6, "0,000002"},
        {0.09996, "0,1"},
        {1.234567e-16, "1,23e-16"},
        {1e300, "1e+300"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FormatReadout(c.value), c.expected) << c.value;
    EXPECT_EQ(FormatReadout(0.0425, '.'), "0.0425");
}

// Ties go to the even neighbour here, unlike in FormatFixed: 2.5 gives 2, not 3.
TEST(ClampRound, RoundsTiesToEvenWithinLimits) {
    EXPECT_EQ(ClampRound(2.5), 2);
    EXPECT_EQ(ClampRound(3.5), 4);
    EXPECT_EQ(ClampRound(-2.5), -2);
    EXPECT_EQ(ClampRound(1e6), 100000);
    EXPECT_EQ(ClampRound(-1e300), -100000);
    // NaN has no nearest integer and ends at the lower limit, so a caller still gets a value in
    // range.
    EXPECT_EQ(ClampRound(std::numeric_limits<long double>::quiet_NaN()), -100000);
    EXPECT_EQ(ClampRound(std::numeric_limits<long double>::infinity()), 100000);
}

TEST(ScaledLength, DesignSizeOrigin) {
    // 1.68 has no exact binary form, so the product must be rounded; cutting it off could give
    // 335.
    EXPECT_EQ(ScaledLength(200, 1.68), 336);
}

} // namespace
