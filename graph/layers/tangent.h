#pragma once
// The tangent at A, drawn as the whole straight line through two points, limited to the
// plot area.

#include "layers/plot_context.h"

// Reals in pixels, x without PlotOffsetX; draws with the current pen. A line that misses
// the plot area or only touches a corner draws nothing.
void DrawLineAcrossPlot(TPlotContext& context, double x1, double y1, double x2, double y2);
