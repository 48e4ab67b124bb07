#pragma once
// The osculating circle at A from the exact derivatives of f there, with its centre M.

#include "layers/plot_context.h"

// Draws the circle of radius `radius` pixels that touches the graph at `a` (pixels) with the
// slope `slope` (world units) on the side of `kappa`'s sign: a whole circle, or the arc of it
// that reaches across the plot, however large.
void DrawCircleTouching(TPlotContext& context, TPointF a, double slope, double kappa,
                        double radius);

// The cross and the letter M at the centre.
void DrawCentre(TPlotContext& context, TPointF centre);
