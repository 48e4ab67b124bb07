/*
 * Runs Gcd over a table of argument pairs, most of them chosen for an edge case, and names the
 * pair when a result differs.
 */
#include "special_routines.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct TGcdCase {
    std::int32_t a;
    std::int32_t b;
    std::int32_t expected;
};

TEST(Gcd, EuclidWithTheZeroProductRule) {
    // Min has no positive counterpart in 32 bits. Its row expects -1, so a result may be negative.
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    const TGcdCase cases[] = {
        {12, 18, 6},       {18, 12, 6},   {7, 13, 1}, {9, 9, 9},
        {1, 10000, 1},     {0, 5, 1},     {5, 0, 1}, // a product of 0 gives 1
        {65536, 65536, 1},                           // the 32-bit product wraps around to 0
        {-4, 6, 2},        {Min, -1, -1},
    };
    for (const TGcdCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(Gcd(c.a, c.b), c.expected);
    }
}

} // namespace
