#pragma once
// The elementary keywords on jets: the value from the plain function, the derivatives by the
// chain rule from the keyword's own derivatives at its argument.

#include "elementary_functions.h"
#include "jet_context.h"

// The keyword whose plain function is `function`, applied to `u`.
TJetValue ElementaryJet(TElementaryFunction function, const TJetValue& u, TJetContext& context);
