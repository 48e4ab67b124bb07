/*
 * Formats doubles as decimal text with a chosen decimal mark. FormatFixed does the rounding itself
 * on digit strings: ExactDecimal has snprintf write more digits than are needed, and CutAndRound
 * shortens them to the places wanted. FormatSigned and the larger values of FormatReadout build on
 * it, while FormatShortest goes its own way through to_chars. Inside, the mark is a point until
 * the last step.
 */
#include "format/number_text.h"

#include "portable/portable.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Digits only, without sign or point; the integer part has at least one digit.
struct DecimalDigits {
    std::string integerPart;
    std::string fractionPart;
};

// First rounding step: 17 places after the point below 10, 18 significant digits above.
DecimalDigits ExactDecimal(double magnitude) {
    char buffer[64];
    if (magnitude < 10.0) {
        std::snprintf(buffer, sizeof buffer, "%.17f", magnitude);
        const std::string text(buffer);
        const auto point = text.find('.');
        return {text.substr(0, point), text.substr(point + 1)};
    }
    // For 12.5 the text is "1.25000000000000000e+01": without its point the mantissa starts "125",
    // and exponent 1 puts two digits before the point, giving "12" and "5" with zeros.
    std::snprintf(buffer, sizeof buffer, "%.17e", magnitude);
    const std::string text(buffer);
    const auto exponentMark = text.find('e');
    const int exponent = std::stoi(text.substr(exponentMark + 1));
    std::string digits = text.substr(0, 1) + text.substr(2, exponentMark - 2);
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    // From 1e18 on the 18 digits do not reach the point, so zeros fill the integer part.
    if (digits.size() < integerDigits) digits.append(integerDigits - digits.size(), '0');
    return {digits.substr(0, integerDigits), digits.substr(integerDigits)};
}

// Adds one unit in the last place of a digit string, carrying to the left.
void IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached when every digit was a 9, or the string was empty: "999" has become "000" and turns
    // into "1000".
    digits.insert(digits.begin(), '1');
}

// Second rounding step: cut after `decimals` places, halves away from zero.
std::string CutAndRound(DecimalDigits number, int decimals) {
    const auto places = static_cast<std::size_t>(decimals);
    if (number.fractionPart.size() < places)
        number.fractionPart.append(places - number.fractionPart.size(), '0');
    // The first dropped digit decides, so it must be read before the resize removes it.
    const bool roundUp = number.fractionPart.size() > places && number.fractionPart[places] >= '5';
    number.fractionPart.resize(places);
    std::string joined = number.integerPart + number.fractionPart;
    if (roundUp) IncrementDigits(joined);
    // Measured after the increment, so that a carry lands before the point: 9.999 to two places
    // joins as "999", becomes "1000" and splits into "10.00".
    const auto integerLength = joined.size() - places;
    if (places == 0) return joined;
    return joined.substr(0, integerLength) + "." + joined.substr(integerLength);
}

std::string OutOfRangeText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

} // namespace

std::string FormatFixed(int width, int decimals, double value, char decimalMark) {
    // Keeps infinities and NaN, which have no digits to split, away from ExactDecimal, and bounds
    // the integer part to 36 digits.
    if (!std::isfinite(value) || std::fabs(value) >= 1e36) return OutOfRangeText(value);
    std::string s = CutAndRound(ExactDecimal(std::fabs(value)), decimals);
    if (value < 0) s.insert(s.begin(), '-');
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    // Without decimals there is no point to stop the loop, and 100 would shrink to "1".
    if (decimals > 0) {
        while (s.size() > 1 && s.back() == '0')
            s.pop_back();
        if (s.size() > 1 && s.back() == '.') s.pop_back();
    }
    // A small negative value keeps its sign through the rounding: -0.001 to two places goes from
    // "-0.00" to "-0".
    if (s == "-0") s = "0";
    if (const auto point = s.find('.'); point != std::string::npos) s[point] = decimalMark;
    return s;
}

std::string FormatShortest(double value, char decimalMark) {
    char buffer[32];
    const auto end = portable::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    if (const auto point = text.find('.'); point != std::string::npos) text[point] = decimalMark;
    return text;
}

std::string FormatSigned(double value, char decimalMark) {
    const std::string text = FormatFixed(1, 2, value, decimalMark);
    if (text == "0") return "+0";
    // A negative text already has its minus; NaN fails the comparison and gets no plus.
    return value >= 0 ? "+" + text : text;
}

std::string FormatReadout(double value, char decimalMark) {
    constexpr int MostDecimals = 15;
    const double magnitude = std::fabs(value);
    // Zero must leave here, since its logarithm is minus infinity and has no int value.
    if (!std::isfinite(value) || value == 0 || magnitude >= 0.1)
        return FormatFixed(1, 2, value, decimalMark);
    // Three significant digits; the rounding may carry into a fourth place before the point.
    const int decimals = 2 - static_cast<int>(std::floor(std::log10(magnitude)));
    // 0.0425 has a logarithm of about -1.37, rounded down to -2, so it gets four decimals. 2e-13
    // needs 15 and stays fixed; 2e-14 would need 16 and goes on to the exponent form.
    if (decimals <= MostDecimals) return FormatFixed(1, decimals, value, decimalMark);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3g", value);
    std::string text(buffer);
    if (const auto point = text.find('.'); point != std::string::npos) text[point] = decimalMark;
    return text;
}
