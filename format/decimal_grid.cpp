/*
 * Computes from + k * step in decimal instead of binary, so that grid points land on the numbers a
 * user would write: 0 + 3 * 0.1 gives 0.3, where double arithmetic gives 0.30000000000000004. Both
 * doubles become digit strings with a power of ten, the step is multiplied by k, and the two are
 * added exactly. Only the finished sum is rounded to a double.
 */
#include "format/decimal_grid.h"

#include "portable/portable.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A decimal number: (Negative ? -1 : 1) * Digits * 10^Exponent, Digits without leading zeros
// and empty for 0.
struct TDecimal {
    bool Negative = false;
    std::string Digits;
    long Exponent = 0;
};

// For "000" or an empty text the search gives npos; the min turns that into the whole length, so
// zero ends up as the empty string.
std::string WithoutLeadingZeros(std::string digits) {
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    return digits;
}

// The digits of the text that to_chars gives as the shortest that reads back as `value`.
TDecimal ShortestDecimal(double value) {
    // The value must be finite, since the text of an infinity or a NaN has no digits to take
    // apart.
    char buffer[64];
    const auto end = portable::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    TDecimal decimal;
    if (text.starts_with('-')) {
        decimal.Negative = true;
        text.remove_prefix(1);
    }
    // The exponent is taken off first, so that the digits after the point can be counted. 1.5e-07
    // gives -7 here, then -8 for its one decimal place, with the digits 15.
    if (const auto e = text.find('e'); e != std::string_view::npos) {
        decimal.Exponent = std::stol(std::string(text.substr(e + 1)));
        text = text.substr(0, e);
    }
    std::string digits(text);
    if (const auto point = digits.find('.'); point != std::string::npos) {
        decimal.Exponent -= static_cast<long>(digits.size() - point - 1);
        digits.erase(point, 1);
    }
    decimal.Digits = WithoutLeadingZeros(std::move(digits));
    return decimal;
}

// Schoolbook multiplication from the last digit: "25" times 12 gives 60, then 6 + 24 = 30, and the
// carry 3 in front makes "300". The carry stays below the factor, so each step stays below ten
// times the factor and fits 64 bits for factors up to about 1.8e18.
std::string Times(const std::string& digits, std::uint64_t factor) {
    if (digits.empty() || factor == 0) return {};
    std::string product;
    std::uint64_t carry = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        carry += static_cast<std::uint64_t>(*digit - '0') * factor;
        product.push_back(static_cast<char>('0' + carry % 10));
        carry /= 10;
    }
    for (; carry != 0; carry /= 10)
        product.push_back(static_cast<char>('0' + carry % 10));
    std::reverse(product.begin(), product.end());
    return product;
}

// Holds only without leading zeros: then the longer number is the larger, and equal lengths
// compare like text.
bool Less(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// a + b, or a - b for a not less than b, digit by digit from the right.
std::string Combined(const std::string& a, const std::string& b, bool subtract) {
    std::string result;
    int carry = 0;
    for (std::size_t i = 0; i < a.size() || i < b.size() || carry != 0; ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        // When subtracting, the carry is a borrow: 100 - 1 runs through -1, -1 and 0 and gives
        // "099", hence the trimming at the end. If a were less than b, the borrow would never
        // clear and the loop would not end.
        int digit = subtract ? x - y - carry : x + y + carry;
        carry = subtract ? (digit < 0 ? 1 : 0) : digit / 10;
        digit = subtract ? (digit + 10) % 10 : digit % 10;
        result.push_back(static_cast<char>('0' + digit));
    }
    std::reverse(result.begin(), result.end());
    return WithoutLeadingZeros(std::move(result));
}

// `decimal` with its digits to the power `exponent`, no higher than its own.
std::string DigitsTo(const TDecimal& decimal, long exponent) {
    // Zero stays empty instead of becoming a row of zeros, which Less would take for a long
    // number.
    if (decimal.Digits.empty()) return {};
    return decimal.Digits + std::string(static_cast<std::size_t>(decimal.Exponent - exponent), '0');
}

// Both numbers are brought to the lower exponent, so no digit is lost: -1 and 0.3 become 10 and 3
// tenths, and the result is -7 tenths. With unlike signs the smaller is taken from the larger,
// whose sign the result gets; a difference of 0 is not negative.
TDecimal Sum(const TDecimal& a, const TDecimal& b) {
    const long exponent = std::min(a.Exponent, b.Exponent);
    const std::string x = DigitsTo(a, exponent);
    const std::string y = DigitsTo(b, exponent);
    if (a.Negative == b.Negative) return {a.Negative, Combined(x, y, false), exponent};
    const bool bLarger = Less(x, y);
    std::string difference = bLarger ? Combined(y, x, true) : Combined(x, y, true);
    const bool negative = !difference.empty() && (bLarger ? b.Negative : a.Negative);
    return {negative, std::move(difference), exponent};
}

} // namespace

double DecimalGridPoint(double from, double step, std::size_t k) {
    TDecimal stride = ShortestDecimal(step);
    stride.Digits = Times(stride.Digits, k);
    const TDecimal point = Sum(ShortestDecimal(from), stride);
    const std::string text = (point.Negative ? "-" : "") +
                             (point.Digits.empty() ? std::string("0") : point.Digits) + "e" +
                             std::to_string(point.Exponent);
    double value = 0;
    const auto error = portable::from_chars(text.data(), text.data() + text.size(), value).ec;
    // If the decimal text cannot be read as a double, plain double arithmetic gives the point.
    return error == std::errc{} ? value : from + static_cast<double>(k) * step;
}
