#pragma once
// The elementary keywords on jets: the value from the plain function, the derivatives by the
// chain rule from the keyword's own derivatives at its argument.

#include "elementary_functions.h"
#include "jet_context.h"

#include <span>
#include <string_view>

// The derivatives of one keyword's result, given its argument and the value the plain
// function gave; mixes the keyword's discrete choices into the context's piece key.
using TJetRule = TSlopes (*)(const TTaylor& u, double value, TJetContext& context);

struct TNamedJetRule {
    std::string_view name;
    TJetRule rule;
};

// The rules of the trigonometric keywords, their inverses and SZ.
std::span<const TNamedJetRule> TrigonometricJetRules();

// The keyword whose plain function is `function`, applied to `u`.
TJetValue ElementaryJet(TElementaryFunction function, const TJetValue& u, TJetContext& context);
