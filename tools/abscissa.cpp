#include "eval_tool.h"
#include "portable/portable.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

struct Reading {
    double value = 0;
    AbscissaFault fault = AbscissaFault::None;
};

Reading ReadAbscissa(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return {0, AbscissaFault::Malformed};
    double value = 0;
    const auto [end, error] = portable::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return {0, AbscissaFault::Malformed};
    if (error == std::errc::result_out_of_range) {
        return {0, DecimalMagnitude(text) > 0 ? AbscissaFault::TooLarge : AbscissaFault::TooSmall};
    }
    if (error != std::errc{}) return {0, AbscissaFault::Malformed};
    if (!std::isfinite(value)) return {0, AbscissaFault::NotFinite};
    return {value, AbscissaFault::None};
}

} // namespace

std::optional<double> ParseAbscissa(std::string_view text) {
    const auto reading = ReadAbscissa(text);
    if (reading.fault != AbscissaFault::None) return std::nullopt;
    return reading.value;
}

AbscissaFault AbscissaFaultOf(std::string_view text) {
    return ReadAbscissa(text).fault;
}
