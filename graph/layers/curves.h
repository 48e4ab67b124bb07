#pragma once
// The graph of f and its curvature function, sampled once per pixel column and joined
// column by column under the margin rule.

#include "layers/plot_context.h"

inline constexpr TColour GraphColour{0, 0, 255};

// Blue graph over the columns -1 .. W.
void DrawGraph(TPlotContext& context);

// Red curvature function up to A's column, or over the full width with CB2; nothing
// unless CB1 or CB2 is checked.
void DrawCurvature(TPlotContext& context);
