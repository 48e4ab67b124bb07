#pragma once
// TPlotContext, the record every routine of one pass shares.

#include "graph/pass_inputs.h"
#include "plot_canvas.h"

struct TPlotContext {
    PlotCanvas& Canvas;
    const TPassInputs& Inputs;
    TPlotRunState& RunState;
    const TFormulaEvaluator& Evaluate;      // A and B, always evaluated
    const TFormulaEvaluator& EvaluateCurve; // the graph and the curvature, as TSampling says
    int W = 0;
    int H = 0;
    int OriginRow = 0;
    int OriginColumn = 0;
    int TrackPos1 = 0; // limited to the pixel range
    bool CB1 = false;
    bool CB2 = false;
    bool CB3 = false;
    bool CB4 = false;
};
