#pragma once
// The jet interpreter of a compiled formula, for the top-level evaluation and for F1-F5.

#include "jet_context.h"

#include <string_view>

// The formula `text` on the jet `x` of its abscissa, with EvaluateFormula's rules for the
// empty text, the status it starts from and the upper limit of its result.
TJetValue RunFormulaJet(std::string_view text, const TJetValue& x, TJetContext& context);
