/*
 * Returns the analysis kept in the series when formula, width, mapping and the state read all
 * match, and otherwise analyses the curve anew and replaces it. The returned reference points into
 * the series, so a later call with another key overwrites what it shows.
 */
#include "curve_analysis_memo.h"

#include "expr/fktint.h"
#include "layers/coordinates.h"
#include "state_read.h"

#include <string>
#include <vector>

namespace {

std::vector<double> ColumnAbscissas(int width, const TPlotMapping& map) {
    std::vector<double> xs;
    // Columns -1 to width make width + 2 entries: 402 for a width of 400.
    xs.reserve(static_cast<std::size_t>(width) + 2);
    for (int column = -1; column <= width; ++column)
        xs.push_back(map.WorldX(column));
    return xs;
}

} // namespace

const TCurveAnalysis& ColumnAnalysis(TPassSeries& series, std::string_view formula, int width,
                                     const TPlotMapping& map) {
    TKeptAnalysis& kept = series.Analysis;
    TEvaluator& evaluator = series.Evaluator;
    // Built before the analysis runs, since evaluating the formula may change the evaluator's
    // state and the key must describe the state it started from.
    TAnalysisKey key{std::string(formula), width, map, StateRead(evaluator.State)};
    if (kept.Valid && kept.Key == key) return kept.Analysis;
    kept.Analysis = AnalyseCurve(evaluator, formula, ColumnAbscissas(width, map));
    kept.Key = std::move(key);
    kept.Valid = !evaluator.Cancelled(); // a cancelled analysis is unfinished
    return kept.Analysis;
}
