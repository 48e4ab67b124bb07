#include "formula_advice.h"

#include <charconv>
#include <cstddef>

namespace {

// A character that users type for something the language writes otherwise. The replacement
// is held in place, not pointed to, so that the table holds no address to relocate.
struct TLookalike {
    char32_t character;
    unsigned char byte;   // what it reaches the formula as: '?' outside Windows-1252
    char replacement[12]; // UTF-8, ended by a 0
};

constexpr TLookalike Lookalikes[] = {
    TLookalike{U'\u03C0', '?', "PI"},           // pi
    TLookalike{U'\u03A0', '?', "PI"},           // capital pi: the window's upper case of pi
    TLookalike{U'\u212F', '?', "\u00C9"},       // script e
    TLookalike{U'\u00E9', 0xE9, "\u00C9"},      // e acute, which only numbers contain
    TLookalike{U'\u221A', '?', "SQRT(\u2026)"}, // square root
    TLookalike{U'\u221B', '?', "W3(\u2026)"},   // cube root
    TLookalike{U'\u221C', '?', "W4(\u2026)"},   // fourth root
    TLookalike{U'\u00B2', 0xB2, "^2"},          // superscript two
    TLookalike{U'\u00B3', 0xB3, "^3"},          // superscript three
    TLookalike{U'\u00D7', 0xD7, "*"},           // multiplication sign
    TLookalike{U'\u22C5', '?', "*"},            // dot operator
    TLookalike{U'\u2219', '?', "*"},            // bullet operator
    TLookalike{U'\u2022', 0x95, "*"},           // bullet
    TLookalike{U'\u00F7', 0xF7, "/"},           // division sign
    TLookalike{U':', ':', "/"},                 // the school's division sign
    TLookalike{U'\u2215', '?', "/"},            // division slash
    TLookalike{U'\u2212', '?', "-"},            // minus sign
    TLookalike{U'\u2013', 0x96, "-"},           // en dash
    TLookalike{U'\u2014', 0x97, "-"},           // em dash
};

// Exponents beyond this, or more digits than MaxPlainDigits, are better written as a power.
constexpr long long MaxPlainExponent = 20;
constexpr std::size_t MaxPlainDigits = 20;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string WithoutLeadingZeros(std::string whole) {
    const auto first = whole.find_first_not_of('0');
    return first == std::string::npos ? "0" : whole.substr(first);
}

std::string WithoutTrailingZeros(std::string fraction) {
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fraction;
}

// `digits` with the decimal point after the first `point` of them (before them if negative).
std::string WithPointAt(std::string digits, long long point) {
    if (point < 0) digits.insert(0, static_cast<std::size_t>(-point), '0');
    const auto at = static_cast<std::size_t>(point < 0 ? 0 : point);
    if (at > digits.size()) digits.append(at - digits.size(), '0');
    const auto whole = WithoutLeadingZeros(digits.substr(0, at));
    const auto fraction = WithoutTrailingZeros(digits.substr(at));
    return fraction.empty() ? whole : whole + "." + fraction;
}

std::string AsPower(std::string_view mantissa, std::string_view exponent) {
    if (exponent.starts_with('+')) exponent.remove_prefix(1);
    return std::string(mantissa) + "*10^" + std::string(exponent);
}

} // namespace

std::string ReplacementFor(char32_t typed, unsigned char byte) {
    for (const auto& lookalike : Lookalikes) {
        const bool same = typed != 0 ? lookalike.character == typed
                                     : lookalike.byte != '?' && lookalike.byte == byte;
        if (same) return lookalike.replacement;
    }
    const char32_t character = typed != 0 ? typed : byte;
    if (character >= 'a' && character <= 'z')
        return std::string(1, static_cast<char>(character - 32));
    return "";
}

std::string_view ExponentAfter(std::string_view rest) {
    const std::size_t digitsAt = rest.starts_with('+') || rest.starts_with('-') ? 1 : 0;
    std::size_t end = digitsAt;
    while (end < rest.size() && IsDigit(rest[end]))
        ++end;
    return end > digitsAt ? rest.substr(0, end) : std::string_view();
}

std::string WithoutExponent(std::string_view mantissa, std::string_view exponent) {
    long long shift = 0;
    const auto digitsAt = exponent.starts_with('+') ? exponent.substr(1) : exponent;
    const auto [end, error] =
        std::from_chars(digitsAt.data(), digitsAt.data() + digitsAt.size(), shift);
    if (error != std::errc{} || shift > MaxPlainExponent || shift < -MaxPlainExponent) {
        return AsPower(mantissa, exponent);
    }
    const auto point = mantissa.find('.');
    std::string digits(mantissa);
    if (point != std::string_view::npos) digits.erase(point, 1);
    const auto pointAt =
        static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point);
    const auto plain = WithPointAt(digits, pointAt + shift);
    return plain.size() <= MaxPlainDigits ? plain : AsPower(mantissa, exponent);
}
