#pragma once
// The extras over the plot of the program's design, drawn after its layers and before the
// point markers: the inflection points and vertices, the osculating circle at A, the normal
// at A, and their readout lines under the results. All of them come from the exact
// derivatives of f, not from the differences the design's curvature curve takes.

#include "layers/plot_context.h"

// Point A as the layers of the design placed it.
struct TPointA {
    double Column = 0; // exact column of A, PlotOffsetX left out
    double X = 0;      // world coordinates
    double RhoA = 0;   // exact row of A
};

// Draws nothing when every extra is off.
void DrawExtras(TPlotContext& context, const TPointA& a);
