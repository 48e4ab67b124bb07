#pragma once
// The values behind the picture as a table: x, f(x), the forward quotient the tangent's slope
// is, the curvature and the evaluator's status, as a spreadsheet reads them.

#include "graph/pass_inputs.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TValueRow {
    double X = 0;
    double F = 0;
    double Slope = 0;        // (f(x + h) - f(x)) / h, as the curvature and the tangent take it
    double Kappa = 0;        // the curvature function's value, as the red curve has it
    std::string_view Status; // the status name f(x) left
};

// Rows of a table beyond this are not made: a step too small for the plot asks for them.
inline constexpr std::size_t MostValueRows = 1000000;

// The formula at every column of the plot `inputs` describe, or from its left edge to its right
// edge in steps of `step` (nothing for a step that is not a positive number). It evaluates in
// turn with the drawing passes and leaves the evaluator's state as it found it.
std::vector<TValueRow> ValueTable(const TPassInputs& inputs, std::optional<double> step = {});

// UTF-8 with a byte-order mark and a header line, empty fields for values that are no number,
// and `decimalMark` in the numbers. With the decimal comma ';' parts the fields, as German
// spreadsheet programs read them; with a decimal point ',' does, as English ones read them.
std::string ValueTableCsv(std::span<const TValueRow> rows, char decimalMark = ',');
