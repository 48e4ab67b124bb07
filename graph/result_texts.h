#pragma once
// The texts written into the plot: the formula and, on request, the slope and the
// equation of the tangent.

#include <string>

// "Anstieg der Tangente = 0,85"; "... = nicht definiert" for a value that is no number.
std::string SlopeText(double slope);

// "Tangente y = 0,85 x +0"; "Tangente y = nicht definiert" where either is no number.
std::string TangentEquationText(double slope, double intercept);

// The readouts of the extras, in UTF-8.
// "Krümmung κ = 0,5   Radius r = 2"
std::string CurvatureText(double kappa, double radius);
// "Krümmung κ = 0 (keine Krümmung)", where the graph is straight and no circle is drawn.
std::string NoCurvatureText(double kappa);
// "Krümmung κ nicht definiert"
std::string UndefinedCurvatureText();
// "Normale y = -0,97 x +1,5"
std::string NormalEquationText(double slope, double intercept);
// "Normale x = 0,5", where the tangent is level.
std::string VerticalNormalText(double x);
// "Normale nicht definiert"
std::string UndefinedNormalText();

// "f ist bei x = 0,5 nicht definiert", in place of the slope where f fails at A.
std::string UndefinedAtText(double x);
