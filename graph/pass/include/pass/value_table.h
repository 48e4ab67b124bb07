#pragma once
// The values behind the picture as a table: x, f(x), the derivative, the curvature and what f
// is like at x, as a spreadsheet reads them.

#include "expr/curve_analysis.h"
#include "expr/table_rows.h"
#include "layers/pass_inputs.h"

#include <atomic>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct TValueRow {
    double X = 0;
    double F = 0;     // NaN where f fails at x
    double Slope = 0; // f'(x) from the formula's own derivative; NaN unless f is smooth at x
    double Kappa = 0; // f'' / (1 + f'^2)^(3/2) from the same derivatives; NaN likewise
    TPointKind Status = TPointKind::Smooth; // what f is like at x
};

// How far a table has come, for a progress bar on another thread, and its cancel flag.
struct TTableProgress {
    std::atomic<std::size_t> Rows{0}; // known once the table starts
    std::atomic<std::size_t> RowsDone{0};
    std::atomic<bool> Cancel{false};
};

// The formula at every column of the plot `inputs` describe, or from its left edge to its right
// edge in steps of `step` (nothing for a step that is not a positive number), each x the double
// nearest to the decimal left edge + k * step (DecimalGridPoint). It evaluates on `evaluator`,
// a copy of its owner's, whose state carries on from row to row as the graph's columns do, so
// that it may run on a thread of its own beside the drawing passes.
std::vector<TValueRow> ValueTable(TEvaluator evaluator, const TPassInputs& inputs,
                                  std::optional<double> step = {});
// The same, telling `progress` how far it has come; nothing once its Cancel is raised.
std::optional<std::vector<TValueRow>> ValueTable(TEvaluator evaluator, const TPassInputs& inputs,
                                                 std::optional<double> step,
                                                 TTableProgress& progress);

// Why the table of the plot `inputs` describe in steps of `step` cannot be made whole, in the
// language in use: a step too small to move x, or more rows than MostValueRows. Empty when it
// can. The command line and the window both refuse such a step before they start.
std::string ValueTableFault(const TPassInputs& inputs, std::optional<double> step);

// What f is like at a point, in words of the language in use, in UTF-8: nothing where f is
// smooth (or draws random numbers), else "nicht definiert", "Sprungstelle", "Pol" or
// "nicht differenzierbar".
std::string PointStatusText(TPointKind kind);

// UTF-8 with a byte-order mark and a header line, empty fields for values that are no number,
// each number the shortest text that reads back as the same double (FormatShortest) with
// `decimalMark`, and the status as PointStatusText gives it. With the decimal
// comma ';' parts the fields, as German spreadsheet programs read them; with a decimal point ','
// does, as English ones read them.
std::string ValueTableCsv(std::span<const TValueRow> rows, char decimalMark = ',');
