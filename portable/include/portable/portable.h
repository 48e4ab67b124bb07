#pragma once
// The C++20 library calls that the libc++ of Debian's emscripten lacks: ranges algorithms,
// bit_cast and floating-point to_chars/from_chars. Where the standard library has them, the
// names below are the standard calls themselves, so the desktop's results stay bit for bit;
// the fallbacks give the same results and texts, and the tests hold them to the standard calls.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <version>

namespace portable::fallback {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

template <class R, class T, class Proj = std::identity>
auto find(R&& range, const T& value, Proj proj = {}) {
    return std::find_if(std::begin(range), std::end(range),
                        [&](const auto& e) { return std::invoke(proj, e) == value; });
}

template <class R, class Pred>
auto find_if_not(R&& range, Pred pred) {
    return std::find_if_not(std::begin(range), std::end(range), pred);
}

template <class R, class Out, class Pred>
void copy_if(R&& range, Out out, Pred pred) {
    std::copy_if(std::begin(range), std::end(range), out, pred);
}

template <class R, class T>
void replace(R&& range, const T& from, const T& to) {
    std::replace(std::begin(range), std::end(range), from, to);
}

template <class R, class Out, class F>
void transform(R&& range, Out out, F f) {
    std::transform(std::begin(range), std::end(range), out, f);
}

template <class R, class Comp = std::less<>, class Proj = std::identity>
void stable_sort(R&& range, Comp comp = {}, Proj proj = {}) {
    std::stable_sort(std::begin(range), std::end(range), [&](const auto& a, const auto& b) {
        return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
    });
}

namespace detail {

// A double as `digits` (no leading or trailing zeros) times 10^(exponent - digits + 1).
struct TDecimal {
    std::uint64_t digits;
    int length;
    int exponent;
};

inline double ReadBack(const TDecimal& d) {
    char text[40];
    std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(d.digits),
                  d.exponent - d.length + 1);
    return std::strtod(text, nullptr);
}

inline TDecimal Trimmed(TDecimal d) {
    while (d.length > 1 && d.digits % 10 == 0) {
        d.digits /= 10;
        --d.length;
    }
    return d;
}

// The shortest digits that read back as `x` (finite, positive), the nearest to `x` among them:
// what the round-trip form of to_chars prints. printf rounds correctly, so with `precision`
// digits only its result or, where a power of two makes the rounding interval lopsided, the
// next decimal on the far side can read back.
inline TDecimal ShortestDecimal(double x) {
    for (int precision = 1;; ++precision) {
        char text[40];
        std::snprintf(text, sizeof text, "%.*e", precision - 1, x);
        TDecimal d{0, precision, std::atoi(std::strchr(text, 'e') + 1)};
        for (const char* c = text; *c != 'e'; ++c)
            if (*c != '.') d.digits = d.digits * 10 + static_cast<std::uint64_t>(*c - '0');
        const double back = ReadBack(d);
        if (back == x) return Trimmed(d);
        std::uint64_t power = 1;
        for (int i = 1; i < precision; ++i)
            power *= 10;
        TDecimal other = d;
        if (back < x) {
            if (++other.digits == power * 10) other = {power, precision, d.exponent + 1};
        } else {
            if (--other.digits < power) other = {power * 10 - 1, precision, d.exponent - 1};
        }
        if (ReadBack(other) == x) return Trimmed(other);
    }
}

} // namespace detail

// The round-trip form of std::to_chars(first, last, value) in the C locale: the shortest
// digits, in fixed notation unless scientific is shorter; an integer in fixed notation is
// printed exactly.
inline std::to_chars_result to_chars(char* first, char* last, double value) {
    std::string text = std::signbit(value) ? "-" : "";
    const double x = std::fabs(value);
    if (std::isnan(x)) {
        text += "nan";
    } else if (std::isinf(x)) {
        text += "inf";
    } else if (x == 0) {
        text += "0";
    } else {
        const auto d = detail::ShortestDecimal(x);
        const std::string digits = std::to_string(d.digits);
        const int n = d.length;
        const int e = d.exponent;
        const int shift = e - n + 1; // the power of ten of the last digit
        const int scientificLength = n + (n > 1) + 2 + (std::abs(e) >= 100 ? 3 : 2);
        const int fixedLength = shift >= 0 ? e + 1 : (e >= 0 ? n + 1 : 2 - shift);
        if (fixedLength > scientificLength) {
            char exponent[16];
            std::snprintf(exponent, sizeof exponent, "e%c%02d", e < 0 ? '-' : '+', std::abs(e));
            text += digits.front();
            if (n > 1) text.append(".").append(digits, 1);
            text += exponent;
        } else if (shift >= 0) {
            char integer[32];
            std::snprintf(integer, sizeof integer, "%.0f", x);
            text += integer;
        } else if (e >= 0) {
            const auto whole = static_cast<std::size_t>(e + 1);
            text.append(digits, 0, whole).append(".").append(digits, whole);
        } else {
            text.append("0.").append(static_cast<std::size_t>(-e - 1), '0').append(digits);
        }
    }
    if (text.size() > static_cast<std::size_t>(last - first)) {
        return {last, std::errc::value_too_large};
    }
    return {std::copy(text.begin(), text.end(), first), std::errc{}};
}

namespace detail {

inline bool StartsWithNoCase(const char* first, const char* last, const char* word) {
    for (; *word != 0; ++first, ++word) {
        if (first == last || (*first | 0x20) != *word) return false;
    }
    return true;
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The end of "inf", "infinity", "nan" or "nan(chars)" at `at`; nullptr for none of them.
inline const char* EndOfSpecial(const char* at, const char* last) {
    if (StartsWithNoCase(at, last, "infinity")) return at + 8;
    if (StartsWithNoCase(at, last, "inf")) return at + 3;
    if (!StartsWithNoCase(at, last, "nan")) return nullptr;
    const char* end = at + 3;
    if (end == last || *end != '(') return end;
    const char* c = end + 1;
    while (c != last && (IsDigit(*c) || ((*c | 0x20) >= 'a' && (*c | 0x20) <= 'z') || *c == '_'))
        ++c;
    return c != last && *c == ')' ? c + 1 : end;
}

} // namespace detail

// std::from_chars for a double in general, fixed or scientific form, in the C locale: the subject
// sequence is found here and strtod, which rounds correctly, reads it. A result that overflows to
// infinity or underflows to zero is out of range and leaves `value` as it was.
inline std::from_chars_result from_chars(const char* first, const char* last, double& value,
                                         std::chars_format format = std::chars_format::general) {
    const char* at = first;
    if (at != last && *at == '-') ++at;
    const char* end = detail::EndOfSpecial(at, last);
    const bool special = end != nullptr;
    bool nonzero = false;
    if (!special) {
        int digits = 0;
        for (end = at; end != last && detail::IsDigit(*end); ++end, ++digits)
            nonzero = nonzero || *end != '0';
        if (end != last && *end == '.') {
            for (++end; end != last && detail::IsDigit(*end); ++end, ++digits)
                nonzero = nonzero || *end != '0';
        }
        if (digits == 0) return {first, std::errc::invalid_argument};
        bool exponent = false;
        if (format != std::chars_format::fixed && end != last && (*end | 0x20) == 'e') {
            const char* digitsAt = end + 1;
            if (digitsAt != last && (*digitsAt == '+' || *digitsAt == '-')) ++digitsAt;
            const char* e = digitsAt;
            while (e != last && detail::IsDigit(*e))
                ++e;
            exponent = e != digitsAt;
            if (exponent) end = e;
        }
        if (format == std::chars_format::scientific && !exponent) {
            return {first, std::errc::invalid_argument};
        }
    }
    const std::string subject(first, end);
    const double result = std::strtod(subject.c_str(), nullptr);
    if (!special && (std::isinf(result) || (result == 0 && nonzero))) {
        return {end, std::errc::result_out_of_range};
    }
    value = result;
    return {end, std::errc{}};
}

} // namespace portable::fallback

namespace portable {

#ifdef __cpp_lib_ranges
using std::ranges::copy_if;
using std::ranges::find;
using std::ranges::find_if_not;
using std::ranges::replace;
using std::ranges::stable_sort;
using std::ranges::transform;
#else
using fallback::copy_if;
using fallback::find;
using fallback::find_if_not;
using fallback::replace;
using fallback::stable_sort;
using fallback::transform;
#endif

#ifdef __cpp_lib_bit_cast
using std::bit_cast;
#else
using fallback::bit_cast;
#endif

#ifdef __cpp_lib_to_chars
using std::from_chars;
using std::to_chars;
#else
using fallback::from_chars;
using fallback::to_chars;
using std::from_chars; // the integer forms
using std::to_chars;
#endif

} // namespace portable
