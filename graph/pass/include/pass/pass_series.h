#pragma once
// The passes one window, page or command line draws one after another, and what carries over
// between them: the evaluator, whose state the next pass goes on from as the language's state
// goes on from one evaluation to the next, and what a pass keeps for the next, so that dragging
// A or switching a layer redraws the same function without analysing it again. A series is
// drawn on one thread at a time; series on different threads share nothing.

#include "expr/curve_analysis.h"
#include "expr/fktint.h"
#include "layers/plot_view.h"
#include "pass/point_table.h"

#include <string>
#include <vector>

// What an analysis over the columns depends on besides the formula: the plot's columns and the
// part of the evaluator's state a formula may read before it writes it.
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

// The rows of the last value-table panel: while A moves, every row but A's stays. Only for a
// formula without side effects, whose rows depend on nothing but the formula, the scale, x and
// the parameters the state holds.
struct TKeptRows {
    std::string Formula;
    double ScaleFactor = 0;
    TEvaluatorState State;
    std::vector<TPointRow> Rows;
};

struct TPassSeries {
    TEvaluator Evaluator;
    TKeptAnalysis Analysis;
    TKeptRows Rows;
};
