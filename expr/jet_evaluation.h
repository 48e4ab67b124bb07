#pragma once
// The jet interpreter of a compiled formula, for the top-level evaluation and for F1-F5.

#include "expr/jet.h"
#include "jet_context.h"

#include <cstdint>
#include <string_view>

// The formula `text` on the jet `x` of its abscissa, with EvaluateFormula's rules for the
// empty text, the status it starts from and the upper limit of its result.
TJetValue RunFormulaJet(std::string_view text, const TJetValue& x, TJetContext& context);

// EvaluateFormulaJet with every step's result moved by about a unit in its last place, in
// directions drawn from `seed` (0: none): what other roundings could have given. Over a few
// seeds, the spread of the derivatives shows how much of them is rounding noise.
TJetEvaluation EvaluateFormulaJetJittered(TEvaluator& evaluator, std::string_view text, double x,
                                          std::uint64_t seed);
