#pragma once
// The coordinate axes: arrows with filled heads, the axis names and the integer tick
// labels, one tick per world unit.

#include "layers/plot_context.h"

void DrawAxes(TPlotContext& context);

// A straight line from (x1, y1) to (x2, y2) with a filled head at (x2, y2).
void DrawArrow(TPlotContext& context, int x1, int y1, int x2, int y2);

// Tick marks and labels of both axes; no label at the origin.
void DrawTicks(TPlotContext& context);
