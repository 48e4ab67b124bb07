/*
 * Turns FROM, TO and STEP into the rows of a run, or into a message that says why there are none;
 * typed texts are parsed first and then take the same checks as ready numbers.
 */
#include "abscissa_rows.h"

#include "eval_modes.h"
#include "eval_tool.h"
#include "expr/table_rows.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// FROM, TO and STEP as numbers, or why one of them is none.
std::variant<std::array<double, 3>, std::string> ReadRange(std::span<const std::string> range) {
    constexpr std::array<std::string_view, 3> names = {"FROM", "TO", "STEP"};
    std::array<double, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto number = ParseAbscissa(range[i]);
        if (!number) return NumberComplaint(names[i], range[i]);
        numbers[i] = *number;
    }
    return numbers;
}

} // namespace

std::variant<AbscissaRows, std::string> RowsBetween(double from, double to, double step) {
    // Tested before STEP, so equal ends give one row even when STEP is 0.
    if (from == to) return AbscissaRows{from, step, 0};
    if (step == 0) return "STEP is 0";
    const double span = (to - from) / step;
    // Written as a negation so that NaN is refused too. From 0 to 1 by -0.5 the span is -2.
    if (!(span >= 0)) return "STEP does not lead from FROM to TO";
    // The small allowance keeps TO when the division rounds down: 0.3 / 0.1 gives
    // 2.9999999999999996, which must count as row 3.
    const double lastRow = std::floor(span + 1e-9);
    // Rows count from 0, so lastRow must stay below the limit; an infinite span ends here as well.
    if (!(lastRow < static_cast<double>(MostValueRows)))
        return "too many rows (at most " + std::to_string(MostValueRows) + ")";
    return AbscissaRows{from, step, lastRow};
}

std::variant<AbscissaRows, std::string> ReadRows(std::span<const std::string> range) {
    const auto numbers = ReadRange(range);
    if (const auto* fault = std::get_if<std::string>(&numbers)) return *fault;
    const auto [from, to, step] = std::get<std::array<double, 3>>(numbers);
    return RowsBetween(from, to, step);
}
