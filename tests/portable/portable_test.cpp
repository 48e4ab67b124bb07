// The fallbacks of portable.h against the standard calls they stand in for where the standard
// library lacks them: the same text from to_chars, the same reading from from_chars.
#include "portable/portable.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Limits = std::numeric_limits<double>;

// Without a format, to_chars gives the shortest text that reads back as the same double. It writes
// no closing zero, so the string is built from the two pointers. 64 characters are ample: the
// longest such text, as in -2.2250738585072014e-308, has 24.
std::string StandardText(double x) {
    char buffer[64];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr};
}

// The error is checked with EXPECT because ASSERT returns without a value and so needs a void
// function.
std::string FallbackText(double x) {
    char buffer[64];
    const auto [end, error] = portable::fallback::to_chars(buffer, buffer + sizeof buffer, x);
    EXPECT_EQ(error, std::errc{});
    return {buffer, end};
}

// Compares texts and not numbers, so -0.0 differs from 0.0 and a NaN can match. ASSERT leaves only
// this function; the loops that call it go on to their next value. The bits in the message name
// the exact double.
void ExpectSameText(double x) {
    ASSERT_EQ(FallbackText(x), StandardText(x))
        << "bits " << std::hex << std::bit_cast<std::uint64_t>(x);
}

TEST(PortableToChars, HardValuesGiveTheStandardText) {
    // Several values sit where the choice of notation turns. The shorter text wins and a tie goes
    // to fixed: 1e4 gives "10000", as long as "1e+04", while 1e5 gives "1e+05", one shorter than
    // "100000". Likewise 0.001 stays fixed and 0.0001 becomes "1e-04". Others sit at the limits of
    // the format: 5e-324 is the smallest subnormal, 2.2250738585072009e-308 the largest, and
    // 9007199254740993.0 is already rounded to 9007199254740992 as a literal.
    const std::vector<double> values = {0.0,
                                        -0.0,
                                        0.1,
                                        0.2,
                                        0.3,
                                        1.0 / 3,
                                        2.0 / 3,
                                        1e22,
                                        1e21,
                                        1e23,
                                        9.999999999999999e22,
                                        5e-324,
                                        -5e-324,
                                        1e-323,
                                        2.2250738585072009e-308,
                                        Limits::min(),
                                        Limits::max(),
                                        -Limits::max(),
                                        Limits::epsilon(),
                                        Limits::infinity(),
                                        -Limits::infinity(),
                                        Limits::quiet_NaN(),
                                        -Limits::quiet_NaN(),
                                        1.0,
                                        -1.0,
                                        2.0,
                                        10.0,
                                        100.0,
                                        1e4,
                                        1e5,
                                        1e15,
                                        1e16,
                                        123456.0,
                                        1234567.0,
                                        0.001,
                                        0.0001,
                                        1e-5,
                                        0.00012345,
                                        0.0000123456,
                                        1.5e-7,
                                        9007199254740991.0,
                                        9007199254740992.0,
                                        9007199254740993.0,
                                        18014398509481984.0,
                                        123456789012345680000.0,
                                        1.2345678901234567e20,
                                        4.35e20,
                                        5e-5,
                                        0x1p-1022,
                                        0x1p-1074,
                                        0x1.fffffffffffffp-1023,
                                        0x1p+1023,
                                        0x1p+53,
                                        0x1p+60,
                                        0x1p+70,
                                        0x1p-20,
                                        0x1p-44,
                                        299792458.0,
                                        6.02214076e23,
                                        1.602176634e-19,
                                        2.5e-3,
                                        2.5,
                                        25.0,
                                        250.0,
                                        1e100,
                                        1e-100,
                                        1.7976931348623157e308,
                                        4.9406564584124654e-324,
                                        8.41e21,
                                        8.41e20,
                                        0.1 + 0.2,
                                        1e-7,
                                        1.2e-6,
                                        12345678.0,
                                        123456789.0,
                                        5e-310,
                                        1.0000000000000002,
                                        0.9999999999999999};
    for (const double x : values) {
        ExpectSameText(x);
        // Also turns the sign of the NaNs and zeros, which the text has to show.
        ExpectSameText(-x);
    }
}

// Random bit patterns cover every exponent; powers of two, where the rounding interval is
// lopsided, and integers and short decimals, where fixed and scientific compete, get their
// own draws.
TEST(PortableToChars, DrawnValuesGiveTheStandardText) {
    // The fixed seed gives the same draws on each run, so a failure can be repeated. Adding or
    // removing a draw shifts all those after it.
    std::mt19937_64 random(20261218);
    // About one pattern in 2048 has all exponent bits set, so roughly a hundred of these are NaNs
    // or, very rarely, infinities.
    for (int i = 0; i < 200000; ++i)
        ExpectSameText(std::bit_cast<double>(random()));
    // Runs through every power of two a double can hold, subnormal ones below -1022 included. The
    // neighbours matter as well: below a normal power of two the doubles lie half as far apart as
    // above it. At the ends, the neighbour below 2^-1074 is 0 and the one above 2^1023 is still
    // finite.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        ExpectSameText(power);
        ExpectSameText(std::nextafter(power, 0.0));
        ExpectSameText(std::nextafter(power, Limits::infinity()));
    }
    for (int i = 0; i < 100000; ++i) {
        const auto digits = static_cast<double>(random() % 100000000);
        // Up to eight digits times a power from -30 to 29. The cast comes before the subtraction:
        // the remainder is unsigned, and 0 - 30 would wrap to a huge number.
        ExpectSameText(digits * std::pow(10.0, static_cast<int>(random() % 60) - 30));
        // A shift by 0 to 63 leaves between 64 bits and one, so small integers turn up as well as
        // large ones. Those with more than 53 significant bits are rounded by the cast.
        ExpectSameText(static_cast<double>(random() >> (random() % 64)));
    }
}

TEST(PortableToChars, ReportsTooSmallABuffer) {
    char buffer[4];
    // "0.125" needs five characters and the buffer has four; the scientific form is longer still.
    // On failure the pointer is the end of the buffer, as with the standard call.
    const auto result = portable::fallback::to_chars(buffer, buffer + sizeof buffer, 0.125);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, buffer + sizeof buffer);
}

// All that a from_chars call can tell its caller: the error, how far it read and what it left in
// the value. The value is held as bits, so -0 and 0 differ and equal NaN entries compare equal.
struct TReading {
    std::errc error;
    std::ptrdiff_t length;
    std::uint64_t bits;

    bool operator==(const TReading&) const = default;
};

// NaNs differ only in their payloads here; their sign stays.
std::uint64_t Bits(double value) {
    if (std::isnan(value)) return std::signbit(value) ? 1 : 2;
    return std::bit_cast<std::uint64_t>(value);
}

// Takes the call as a parameter, so the standard one and the fallback run through the same steps.
// The length is the offset of the first character not read: "1e5x" in general format gives 3.
template <class Read>
TReading Reading(std::string_view text, std::chars_format format, Read read) {
    // The standard call leaves the value alone when it fails, so 42 must still be there after
    // "1e309" or "-". A fallback that wrote 0 or infinity first would differ in the bits.
    double value = 42;
    const auto [end, error] = read(text.data(), text.data() + text.size(), value, format);
    return {error, end - text.data(), Bits(value)};
}

TEST(PortableFromChars, ReadsAsTheStandardCall) {
    // Beside plain and broken spellings, the list has texts whose last digits decide the rounding.
    // 9007199254740993 lies halfway between two doubles and goes to the even one,
    // 9007199254740992; with a 1 far behind the point it must go up to 9007199254740994. The two
    // texts starting 2.470328229206232 lie on either side of half the smallest subnormal. The long
    // runs of zeros put digits far from the point, and 0e999999 is zero in spite of its exponent.
    const std::vector<std::string> texts = {
        "0",
        "-0",
        "1",
        "-1",
        "0.1",
        ".5",
        "5.",
        ".",
        "-",
        "",
        "+1",
        " 1",
        "1e",
        "1e+",
        "1e-",
        "1e5",
        "1E5",
        "1e+5",
        "1e-5",
        "1e5x",
        "1.5e3.2",
        "12abc",
        "0x1p3",
        "0x",
        "inf",
        "-inf",
        "INF",
        "infinity",
        "Infinity",
        "infinit",
        "in",
        "nan",
        "-nan",
        "NaN",
        "nan(123)",
        "nan(abc_9)",
        "nan(",
        "nan(1",
        "nan()",
        "nanx",
        "1e308",
        "1e309",
        "-1e309",
        "1e-400",
        "-1e-400",
        "2e-324",
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "3e-324",
        "5e-324",
        "4.9406564584124654e-324",
        "2.2250738585072011e-308",
        "2.2250738585072012e-308",
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.7976931348623159e308",
        "179769313486231580793728971405303415079934132710037826936173"
        "778980444968292764750946649017977587207096330286416692887910946555547851940402630657"
        "488671505820681908902000708383676273854845817711531764475730270069855571366959622842"
        "914819860834936475292719074168444365510704342711559699508093042880177904174497792",
        "1" + std::string(310, '0'),
        "0." + std::string(400, '0') + "1",
        "0." + std::string(400, '0'),
        std::string(500, '0') + "1",
        "9007199254740993",
        "9007199254740993.0000000000000000000000000000001",
        "0.30000000000000004",
        "1.00000000000000011102230246251565404236316680908203125",
        "1.00000000000000011102230246251565404236316680908203124",
        "7e22",
        "1e23",
        "8.41e21",
        "0e999999",
        "1e-999999",
        "1e999999",
        "99999999999999999999e-20",
        "1.2.3",
        "--1",
        "-.5",
        "-5.e2",
        "00012",
        "1e0001"};
    for (const auto& text : texts) {
        // The format changes what is read: "1e5" is 100000 in general, but 1 with length 1 in
        // fixed, and a plain "1" is refused in scientific because the exponent is required there.
        for (const auto format : {std::chars_format::general, std::chars_format::fixed,
                                  std::chars_format::scientific}) {
            // The lambda is needed because from_chars is overloaded and its bare name could not be
            // deduced as an argument.
            const auto standard =
                Reading(text, format, [](auto... args) { return std::from_chars(args...); });
            const auto fallback = Reading(
                text, format, [](auto... args) { return portable::fallback::from_chars(args...); });
            EXPECT_EQ(fallback, standard)
                << '"' << text.substr(0, 40) << "\" format " << static_cast<int>(format)
                << ": standard " << static_cast<int>(standard.error) << ' ' << standard.length
                << ", fallback " << static_cast<int>(fallback.error) << ' ' << fallback.length;
        }
    }
}

TEST(PortableRanges, StableSortKeepsTheOrderOfEqualKeys) {
    struct TItem {
        double key;
        int order;
    };
    // The second number is the position in the list. Key 0 comes first (3), then the two 1s in
    // their old order (1, 4), then the three 2s (0, 2, 5). An unstable sort could swap within a
    // key.
    std::vector<TItem> items = {{2, 0}, {1, 1}, {2, 2}, {0, 3}, {1, 4}, {2, 5}};
    // The empty braces stand for the default comparison; the key is the projection, so order takes
    // no part in sorting.
    portable::fallback::stable_sort(items, {}, &TItem::key);
    std::vector<int> orders;
    for (const auto& item : items)
        orders.push_back(item.order);
    EXPECT_EQ(orders, (std::vector<int>{3, 1, 4, 0, 2, 5}));
}

} // namespace
