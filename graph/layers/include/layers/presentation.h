#pragma once
// The plot for a projector: the same picture with wider lines, larger marks and larger bold
// texts, set further apart. Each function gives the design's value while presentation is off,
// so that the plot stays exactly as designed.

#include "layers/pass_inputs.h"
#include "picture/plot_values.h"

// The graph, the curvature and the extras' curves: 3 pixels wide.
int CurveWidth(const TPassInputs& inputs);

// The tangent and the normal: 2 pixels wide.
int StraightLineWidth(const TPassInputs& inputs);

// A length of a mark or an offset of a text, one and a half times as large.
int Enlarged(const TPassInputs& inputs, int pixels);

// The plot's font: Verdana of 13 pixels, or 20 and bold.
TPlotFont PlotFont(const TPassInputs& inputs);
