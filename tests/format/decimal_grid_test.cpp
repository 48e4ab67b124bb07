// The points of a decimal grid: each the double nearest to the decimal from + k * step, so that
// each prints as the short decimal a teacher writes.
#include "format/decimal_grid.h"
#include "format/number_text.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(DecimalGridPoint, IsTheDecimalSumNotTheBinaryOne) {
    const struct {
        double from;
        double step;
        std::size_t k;
        double point;
    } cases[] = {
        {-7.72, 4, 1, -3.72},   {-7.72, 4, 2, 0.28},
        {-7.72, 4, 4, 8.28},    {-7.72, 0.1, 1, -7.62},
        {-7.72, 0.1, 7, -7.02}, {0.1, 0.2, 1, 0.3},
        {0, 0.1, 3, 0.3},       {-7.72, 1e-300, 1, -7.72},
        {0, 1e-300, 3, 3e-300}, {1.5, 0.25, 1000000, 250001.5},
        {-1e9, 1e9, 2, 1e9},    {1e20, 1, 1, 1e20},
        {-7.72, 0.1, 0, -7.72},
    };
    for (const auto& [from, step, k, point] : cases) {
        SCOPED_TRACE(FormatShortest(from, '.') + " + " + std::to_string(k) + " * " +
                     FormatShortest(step, '.'));
        EXPECT_EQ(DecimalGridPoint(from, step, k), point);
    }
    const double zero = DecimalGridPoint(-4, 4, 1);
    EXPECT_EQ(zero, 0);
    EXPECT_FALSE(std::signbit(zero)) << "never -0";
}

// The decimal of `thousandths` / 1000 as the shortest text writes it: "-3.72", "0.001", "5".
std::string DecimalText(long long thousandths) {
    const long long magnitude = std::llabs(thousandths);
    std::string text = std::to_string(magnitude / 1000);
    std::string fraction = std::to_string(magnitude % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty()) text += '.' + fraction;
    return thousandths < 0 ? '-' + text : text;
}

// From every plot's left edge (a whole number of fiftieths) in steps of a few thousandths, the
// points are the decimals that integers give, and print as them.
TEST(DecimalGridPoint, PrintsAsTheShortDecimalAtEveryPoint) {
    for (const long long step : {1LL, 10LL, 20LL, 50LL, 100LL, 300LL, 1700LL, 4000LL}) {
        for (long long from = -15000; from <= 15000; from += 1460) {
            SCOPED_TRACE(DecimalText(from) + " in steps of " + DecimalText(step));
            const double first = std::strtod(DecimalText(from).c_str(), nullptr);
            const double stride = std::strtod(DecimalText(step).c_str(), nullptr);
            for (std::size_t k = 0; k < 2000; k += 7) {
                const std::string decimal = DecimalText(from + static_cast<long long>(k) * step);
                const double point = DecimalGridPoint(first, stride, k);
                ASSERT_EQ(point, std::strtod(decimal.c_str(), nullptr)) << decimal;
                ASSERT_EQ(FormatShortest(point, '.'), decimal);
            }
        }
    }
}

} // namespace
