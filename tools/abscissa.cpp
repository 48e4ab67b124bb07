/*
 * Reads a typed abscissa with ReadTypedNumber, as the number itself or as the fault that refuses
 * it.
 */
#include "eval_tool.h"

std::optional<double> ParseAbscissa(std::string_view text) {
    const TTypedNumber number = ReadTypedNumber(text);
    if (number.Fault != TNumberFault::None) return std::nullopt;
    return number.Value;
}

AbscissaFault AbscissaFaultOf(std::string_view text) {
    return ReadTypedNumber(text).Fault;
}
