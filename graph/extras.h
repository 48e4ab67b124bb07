#pragma once
// The extras over the plot of the program's design, drawn after its layers and before the
// point markers: the osculating circle at A, the normal at A, the inflection points and
// vertices, and their readout lines under the results.

#include "plot_context.h"

// The tangent at A as the results show it.
struct TTangentAtA {
    double Slope = 0;
    double Intercept = 0;
};

// Point A as the layers of the design placed it.
struct TPointA {
    int Column = 0;  // of the plot, PlotOffsetX included
    double X = 0;    // world coordinates
    double Y = 0;    // f at A, as evaluated for A
    double RhoA = 0; // exact rows of A and B, which the tangent runs through
    double RhoB = 0;
    TTangentAtA Tangent;
};

// Draws nothing when every extra is off.
void DrawExtras(TPlotContext& context, const TPointA& a);
