#pragma once
// The graph of f and its curvature function, sampled once per pixel column and joined
// column by column under the margin rule.

#include "plot_context.h"

#include <string_view>

// Step of the difference quotients: one pixel column in world units.
inline constexpr double StepH = 0.02;

// Blue graph over the columns -1 .. W.
void DrawGraph(TPlotContext& context);

// Red curvature function up to A's column, or over the full width with CB2; nothing
// unless CB1 or CB2 is checked.
void DrawCurvature(TPlotContext& context);

// The curvature at a column and the forward quotient it starts from.
struct TCurvature {
    double Kappa = 0;
    double D1 = 0;
};

// The abscissas the curvature at x takes f at: x, x + h and x + 2h, each rounded to a double.
struct TCurvatureAbscissas {
    double X = 0;
    double XPlusH = 0;
    double XPlus2H = 0;
};
TCurvatureAbscissas CurvatureAbscissas(double x);

// Signed curvature f'' / (1 + f'^2)^(3/2) at a column from forward differences; asks
// EvaluateCurve for f at x + h, x, x + 2h, x + h, in this order.
TCurvature CurvatureAt(const TPlotContext& context, std::string_view formula, int column);

// The same from f at x, x + h (twice: as asked for first and again) and x + 2h.
TCurvature CurvatureOfValues(double f0, double f1, double f1Again, double f2);
