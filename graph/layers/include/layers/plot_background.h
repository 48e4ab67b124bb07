#pragma once
// The bottom layers of a pass: the white background, the dotted grid and the graph paper.
// Both grids pass through the origin.

#include "layers/plot_context.h"

// White bitmap, pen black and solid, brush white.
void ClearCanvas(TPlotContext& context);

// Verdana, 10 points, regular.
TPlotFont PlotFont();

void DrawGrid(TPlotContext& context);
void DrawGraphPaper(TPlotContext& context);
