#include "format/typed_number.h"

#include "portable/portable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// Far beyond any exponent a double can hold, and far from overflowing when digits are added.
constexpr long long SaturatedExponent = 1LL << 40;

long long DecimalExponent(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    long long exponent = 0;
    const auto error = std::from_chars(text.data(), text.data() + text.size(), exponent).ec;
    if (error != std::errc::result_out_of_range) return exponent;
    return text.starts_with('-') ? -SaturatedExponent : SaturatedExponent;
}

// The power of ten of the first nonzero digit of a number that from_chars read whole: 2 for
// 123.4, -3 for 0.00123. from_chars tells only that a number is out of range, not which way.
long long DecimalMagnitude(std::string_view number) {
    const auto e = number.find_first_of("eE");
    const auto mantissa = number.substr(0, e);
    const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    const auto first = static_cast<long long>(mantissa.find_first_of("123456789"));
    const long long position = first < point ? point - first - 1 : point - first;
    return position + (e == std::string_view::npos ? 0 : DecimalExponent(number.substr(e + 1)));
}

// The text with a decimal point for its one decimal comma; a text with both keeps its comma,
// which the reading then refuses.
std::string WithDecimalPoint(std::string_view text) {
    std::string number(text);
    if (number.find('.') == std::string::npos) portable::replace(number, ',', '.');
    return number;
}

} // namespace

TTypedNumber ReadTypedNumber(std::string_view typed) {
    const std::string number = WithDecimalPoint(typed);
    std::string_view text = number;
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return {0, TNumberFault::Malformed};
    double value = 0;
    const auto [end, error] = portable::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return {0, TNumberFault::Malformed};
    if (error == std::errc::result_out_of_range)
        return {0, DecimalMagnitude(text) > 0 ? TNumberFault::TooLarge : TNumberFault::TooSmall};
    if (error != std::errc{}) return {0, TNumberFault::Malformed};
    if (!std::isfinite(value)) return {0, TNumberFault::NotFinite};
    return {value, TNumberFault::None};
}
