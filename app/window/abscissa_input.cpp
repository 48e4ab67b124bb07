/*
 * Reads a typed number in steps: trim, drop a plus sign, turn a comma into a point, then let
 * from_chars parse all of it. The first step that fails decides the fault reported.
 */
#include "abscissa_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

TAbscissaInput Fault(TAbscissaFault fault) {
    return {std::nullopt, fault};
}

} // namespace

TAbscissaInput ReadAbscissaInput(std::string_view typed) {
    std::string_view trimmed = Trimmed(typed);
    if (trimmed.empty()) return Fault(TAbscissaFault::Empty);
    // from_chars takes no plus sign, and a comma is the German screen's decimal point.
    if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) trimmed.remove_prefix(1);
    // "+-5" has kept its plus, so from_chars rejects it instead of reading -5.
    std::string text(trimmed);
    // "0,5" has one mark and passes; "1.234,5" has two, so digit grouping is refused rather than
    // guessed at.
    if (std::count_if(text.begin(), text.end(), [](char c) { return c == ',' || c == '.'; }) > 1)
        return Fault(TAbscissaFault::Malformed);
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Tested before the range: "1e999x" is Malformed, "1e999" OutOfRange.
    if (stop != end) return Fault(TAbscissaFault::Malformed);
    if (error == std::errc::result_out_of_range) return Fault(TAbscissaFault::OutOfRange);
    // A lone "+" is empty by now, so stop equals end and only the error code tells.
    if (error != std::errc{}) return Fault(TAbscissaFault::Malformed);
    if (!std::isfinite(value)) return Fault(TAbscissaFault::NotFinite);
    return {value, TAbscissaFault::None};
}
