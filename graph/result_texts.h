#pragma once
// The texts written into the plot: the formula and, on request, the slope and the
// equation of the tangent.

#include <string>

// "Anstieg der Tangente = 0,85"
std::string SlopeText(double slope);

// "Tangente y = 0,85 x +0"
std::string TangentEquationText(double slope, double intercept);
