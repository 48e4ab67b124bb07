#pragma once
// The auxiliary formulas F1 to F5 named inside a formula.

#include <string_view>

// Evaluates an auxiliary formula the way the formula naming it is evaluated: compiled, or
// read literally inside EvaluateFormulaLiteral.
double EvaluateAuxFormula(std::string_view text, double x);
