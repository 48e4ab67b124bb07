#pragma once
// The elementary keywords: roots and powers, exponentials and logarithms, sign and rounding,
// trigonometric functions in radians and degrees, their inverses, hyperbolic functions and
// their inverses, the clock time and the triangle wave.

#include "expr/fktint.h"
#include "jet_rule.h"

#include <span>
#include <string_view>

using TElementaryFunction = double (*)(double, TEvaluatorState&);

// One elementary keyword: its name, the function that computes its value, and the rule that
// gives its derivatives on jets.
struct TElementaryKeyword {
    std::string_view name;
    TElementaryFunction apply;
    TJetRule jet;
};

// The language's elementary keywords, each once; names that share a function share its rule.
std::span<const TElementaryKeyword> ElementaryKeywords();

// The function of the elementary keyword with `functionCode`; for other codes one that
// gives 0 and leaves the status untouched.
TElementaryFunction ElementaryFunction(int functionCode);

// Applies the elementary keyword with `functionCode` to its evaluated argument `v`.
double ApplyElementaryFunction(int functionCode, double v, TEvaluatorState& state);

// Failure of a built-in function: EvalStatus = esDomain; the function's result is 0.
double DomainError(TEvaluatorState& state);

// Where TANH and COTH have a value: for an argument of magnitude below 50, and for COTH not 0.
// Elsewhere they give ValueLimit with esSyntax.
bool HyperbolicTangentDefined(double v);
bool HyperbolicCotangentDefined(double v);

// The integer part of "INT" and "[...]": truncation for v >= 0, (v - 1) truncated below,
// so that [-2] is -3.
double WholePart(double v);
