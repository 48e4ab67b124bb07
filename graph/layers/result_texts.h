#pragma once
// The texts written into the plot: the formula and, on request, the slope and the equation of
// the tangent, and the readouts of the extras. They are in the language in use, in UTF-8, with
// `decimalMark` in their numbers; the examples are the German ones.

#include <string>

// "Anstieg der Tangente = 0,85"; "... = nicht definiert" for a value that is no number.
std::string SlopeText(double slope, char decimalMark = ',');

// "Tangente y = 0,85 x +0"; "Tangente y = nicht definiert" where either is no number.
std::string TangentEquationText(double slope, double intercept, char decimalMark = ',');

// "Krümmung κ = 0,5   Radius r = 2"; small values keep three significant digits.
std::string CurvatureText(double kappa, double radius, char decimalMark = ',');
// "Krümmung κ = 0 (keine Krümmung)", where f'' = 0 without changing sign: no circle.
std::string NoCurvatureText(char decimalMark = ',');
// "Krümmung κ = 0 (Wendepunkt), kein Krümmungskreis"
std::string InflectionCurvatureText();
// "Normale y = -0,97 x +1,5"
std::string NormalEquationText(double slope, double intercept, char decimalMark = ',');
// "Normale x = 0,5", where the tangent is level.
std::string VerticalNormalText(double x, char decimalMark = ',');
// "Normale nicht definiert"
std::string UndefinedNormalText();

// "f ist bei x = 0,5 nicht definiert", in place of the slope where f fails at A.
std::string UndefinedAtText(double x, char decimalMark = ',');
// "f ist bei x = 0 nicht differenzierbar": a corner, a cusp or a domain end at A.
std::string NotDifferentiableAtText(double x, char decimalMark = ',');
// "senkrechte Tangente bei x = 0": f is continuous at A and its tangent is vertical.
std::string VerticalTangentAtText(double x, char decimalMark = ',');
// "Normale y = 0", where the tangent is vertical.
std::string LevelNormalText(double y, char decimalMark = ',');
// "f ist bei x = 1 nicht stetig": a jump at A.
std::string NotContinuousAtText(double x, char decimalMark = ',');
// The one line in place of the extras' results for a formula that draws random numbers.
std::string RandomFormulaText();
