#pragma once
// The analysis of f over a plot's columns, kept from one pass to the next: dragging A or
// switching a layer redraws the same function, whose analysis costs several evaluations per
// column. Kept in the series of passes it belongs to.

#include "expr/curve_analysis.h"
#include "layers/plot_view.h"
#include "pass/pass_series.h"

#include <string_view>

// The analysis of `formula` at the columns -1 .. width of a plot that `map` places, on the
// series' evaluator, from the series' last pass if nothing it depends on has changed since.
const TCurveAnalysis& ColumnAnalysis(TPassSeries& series, std::string_view formula, int width,
                                     const TPlotMapping& map);
