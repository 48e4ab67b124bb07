#pragma once
// The analysis of f over a plot's columns, kept from one pass to the next: dragging A or
// switching a layer redraws the same function, whose analysis costs several evaluations per
// column. Runs in the evaluator's turn, like the pass that asks for it.

#include "expr/curve_analysis.h"
#include "layers/plot_view.h"

#include <atomic>
#include <string_view>

// The analysis of `formula` at the columns -1 .. width of a plot that `map` places, from the
// last pass if nothing it depends on has changed since.
const TCurveAnalysis& ColumnAnalysis(std::string_view formula, int width, const TPlotMapping& map,
                                     const std::atomic<bool>* cancel);
