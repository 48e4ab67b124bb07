#pragma once
// The top layer of a pass: the graph of f, its curvature function, point A with its
// neighbour B, the tangent at A, the formula and the results, and the marker of A.

#include "layers/plot_context.h"

// Rewrites Points[1] (A), Points[2] (B) and LastPointIndex from TrackPos1.
void DrawGraphTangentCurvature(TPlotContext& context);
