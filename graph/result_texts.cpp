#include "result_texts.h"

#include "formatting.h"

std::string FormatSigned(double value) {
    const std::string text = FormatFixed(1, 2, value);
    if (text == "0") return "+0";
    return value >= 0 ? "+" + text : text;
}

std::string SlopeText(double slope) {
    return "Anstieg der Tangente = " + FormatFixed(1, 2, slope);
}

std::string TangentEquationText(double slope, double intercept) {
    return "Tangente y = " + FormatFixed(1, 2, slope) + " x " + FormatSigned(intercept);
}
