/*
 * Samples a formula over the x range of a plot and writes the resulting rows as CSV text.
 * ValueTable first fixes the abscissas, one per pixel column or at a given step, then evaluates
 * row by row while it holds the evaluator's lock, and puts the shared evaluator state back at the
 * end. ValueTableCsv works on finished rows alone and touches no evaluator state.
 */
#include "graph/value_table.h"

#include "coordinates.h"
#include "curves.h"
#include "evaluator_turn.h"
#include "expr/fktint.h"
#include "format/number_text.h"
#include "formula_side_effects.h"

#include <algorithm>
#include <cmath>

namespace {

// The row at x, with f taken in the order the curvature takes it: at x + h, x, x + 2h and,
// for a formula with side effects, x + h again.
TValueRow RowAt(std::string_view formula, double x, bool sideEffects) {
    const TCurvatureAbscissas at = CurvatureAbscissas(x);
    const double f1 = EvaluateFormula(formula, at.XPlusH);
    const double f0 = EvaluateFormula(formula, at.X);
    // Read between two evaluations, so that the row carries the status of f(x) and not that of a
    // neighbouring abscissa.
    const TEvalStatus status = EvaluatorState.EvalStatus;
    const double f2 = EvaluateFormula(formula, at.XPlus2H);
    const double f1Again = sideEffects ? EvaluateFormula(formula, at.XPlusH) : f1;
    const TCurvature curvature = CurvatureOfValues(f0, f1, f1Again, f2);
    return {x, f0, curvature.D1, curvature.Kappa, EvalStatusName(status)};
}

// The abscissas of the plot's columns 0 .. W - 1, or from the first to the last in steps.
std::vector<double> Abscissas(const TPassInputs& inputs, std::optional<double> step) {
    const int width = std::clamp(inputs.Width, 0, 100000);
    const int originRow = OriginRowFor(inputs.ScaleFactor);
    const int originColumn = originRow + PlotOffsetXFor(width, originRow);
    std::vector<double> xs;
    if (width == 0) return xs;
    if (!step) {
        for (int column = 0; column < width; ++column)
            xs.push_back(WorldX(column, originColumn));
        return xs;
    }
    // Negated so that a NaN step is refused along with zero and negative ones; the table is then
    // empty.
    if (!(*step > 0)) return xs;
    const double first = WorldX(0, originColumn);
    const double last = WorldX(width - 1, originColumn);
    for (std::size_t k = 0; xs.size() < MostValueRows; ++k) {
        // Multiplying by k instead of adding the step repeatedly keeps rounding errors from piling
        // up over many rows.
        const double x = first + static_cast<double>(k) * *step;
        if (x > last) break;
        xs.push_back(x);
    }
    return xs;
}

std::string Field(double value, char decimalMark) {
    if (!std::isfinite(value)) return {};
    return FormatShortest(value, decimalMark);
}

} // namespace

std::vector<TValueRow> ValueTable(const TPassInputs& inputs, std::optional<double> step) {
    const std::vector<double> xs = Abscissas(inputs, step);
    const bool sideEffects = FormulaMayHaveSideEffects(inputs.Formula);
    std::vector<TValueRow> rows;
    rows.reserve(xs.size());
    const std::lock_guard turn(EvaluatorTurn());
    // Taken under the lock and restored before the lock is released, so the next holder finds the
    // state as it was before the table.
    const TEvaluatorState before = SnapshotEvaluatorState();
    for (const double x : xs)
        rows.push_back(RowAt(inputs.Formula, x, sideEffects));
    RestoreEvaluatorState(before);
    return rows;
}

std::string ValueTableCsv(std::span<const TValueRow> rows, char decimalMark) {
    // With a decimal comma, 1,5 would split into two fields at a comma separator, hence the
    // semicolon.
    const char separator = decimalMark == ',' ? ';' : ',';
    std::string csv = "\xEF\xBB\xBF";
    for (const char* name : {"x", "f(x)", "f\xE2\x80\xB2(x)", "\xCE\xBA(x)"})
        csv += name + std::string(1, separator);
    csv += "Status\r\n";
    for (const TValueRow& row : rows) {
        for (const double value : {row.X, row.F, row.Slope, row.Kappa})
            csv += Field(value, decimalMark) + separator;
        csv += std::string(row.Status) + "\r\n";
    }
    return csv;
}
