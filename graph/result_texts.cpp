/*
 * Builds the German readouts of the plot from numbers the caller has already worked out; which
 * text applies, such as a vertical or an undefined normal, is the caller's choice.
 */
#include "result_texts.h"

#include "format/number_text.h"

#include <cmath>

namespace {

// A value that is no number says so instead of "nan" or "inf".
std::string ValueText(double value) {
    return std::isfinite(value) ? FormatFixed(1, 2, value) : "nicht definiert";
}

} // namespace

std::string SlopeText(double slope) {
    return "Anstieg der Tangente = " + ValueText(slope);
}

std::string CurvatureText(double kappa, double radius) {
    return "Kr\u00FCmmung \u03BA = " + FormatFixed(1, 2, kappa) +
           "   Radius r = " + FormatFixed(1, 2, radius);
}

std::string NoCurvatureText(double kappa) {
    return "Kr\u00FCmmung \u03BA = " + FormatFixed(1, 2, kappa) + " (keine Kr\u00FCmmung)";
}

std::string UndefinedCurvatureText() {
    return "Kr\u00FCmmung \u03BA nicht definiert";
}

std::string NormalEquationText(double slope, double intercept) {
    // FormatSigned brings the sign along, so no plus is written here: slope -0.97 and intercept
    // 1.5 give "-0,97 x +1,5".
    return "Normale y = " + FormatFixed(1, 2, slope) + " x " + FormatSigned(intercept);
}

std::string VerticalNormalText(double x) {
    return "Normale x = " + FormatFixed(1, 2, x);
}

std::string UndefinedNormalText() {
    return "Normale nicht definiert";
}

std::string UndefinedAtText(double x) {
    return "f ist bei x = " + FormatFixed(1, 2, x) + " nicht definiert";
}

std::string TangentEquationText(double slope, double intercept) {
    // Both numbers are tested before either is formatted: a slope of 0.85 with an infinite
    // intercept gives the short text, not half an equation.
    if (!std::isfinite(slope) || !std::isfinite(intercept)) return "Tangente y = nicht definiert";
    return "Tangente y = " + FormatFixed(1, 2, slope) + " x " + FormatSigned(intercept);
}
