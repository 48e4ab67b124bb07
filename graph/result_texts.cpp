#include "result_texts.h"

#include "format/number_text.h"

std::string SlopeText(double slope) {
    return "Anstieg der Tangente = " + FormatFixed(1, 2, slope);
}

std::string TangentEquationText(double slope, double intercept) {
    return "Tangente y = " + FormatFixed(1, 2, slope) + " x " + FormatSigned(intercept);
}
