#pragma once
// f and its first three derivatives at one abscissa: the compiled form of a formula run on
// Taylor jets, every step carrying its value and the value's derivatives with respect to x.
// The value part is EvaluateFormula's, bit for bit, with the same status and the same effects
// on the evaluator's state; the derivatives are those of the formula itself, not differences.

#include "expr/fktint.h"

#include <cstdint>
#include <string_view>

// A value and its first three derivatives.
struct TJet {
    double F = 0;
    double D1 = 0;
    double D2 = 0;
    double D3 = 0;
};

struct TJetEvaluation {
    TJet Jet;                  // F as EvaluateFormula gives it
    TEvalStatus Status = esOk; // as EvaluateFormula leaves it
    // The smooth piece of the formula that x lies on: the branch each step that is not smooth
    // everywhere took (the side of ABS's kink, a divisor's sign, INT's whole part, TAN's
    // period, a step that failed ...). Between two abscissas on the same piece nothing of the
    // formula's own changes course; a pole of even order may still lie between them.
    std::uint64_t Piece = 0;
    // MCARLO was drawn: the value is what the language gives, its derivatives are unknown.
    bool Declined = false;
};

// The jet of the formula `text` at abscissa `x`, reading and writing the evaluator's state as
// evaluator.EvaluateFormula(text, x) does.
TJetEvaluation EvaluateFormulaJet(TEvaluator& evaluator, std::string_view text, double x);
