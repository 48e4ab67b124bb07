#include "curve_analysis_memo.h"

#include "expr/fktint.h"
#include "layers/coordinates.h"
#include "state_read.h"

#include <string>
#include <vector>

namespace {

// What an analysis depends on besides the formula: the plot's columns and the part of the
// evaluator's state a formula may read before it writes it.
struct TAnalysisKey {
    std::string Formula;
    int Width = 0;
    TPlotMapping Map;
    TEvaluatorState State;

    bool operator==(const TAnalysisKey&) const = default;
};

struct TKeptAnalysis {
    TAnalysisKey Key;
    TCurveAnalysis Analysis;
    bool Valid = false;
};

std::vector<double> ColumnAbscissas(int width, const TPlotMapping& map) {
    std::vector<double> xs;
    xs.reserve(static_cast<std::size_t>(width) + 2);
    for (int column = -1; column <= width; ++column)
        xs.push_back(map.WorldX(column));
    return xs;
}

bool Raised(const std::atomic<bool>* cancel) {
    return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

} // namespace

const TCurveAnalysis& ColumnAnalysis(std::string_view formula, int width, const TPlotMapping& map,
                                     const std::atomic<bool>* cancel) {
    static TKeptAnalysis kept;
    TAnalysisKey key{std::string(formula), width, map, StateRead(SnapshotEvaluatorState())};
    if (kept.Valid && kept.Key == key) return kept.Analysis;
    kept.Analysis = AnalyseCurve(formula, ColumnAbscissas(width, map), cancel);
    kept.Key = std::move(key);
    kept.Valid = !Raised(cancel); // a cancelled analysis is unfinished
    return kept.Analysis;
}
