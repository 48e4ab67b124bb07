#pragma once
// The elementary keywords: roots and powers, exponentials and logarithms, sign and rounding,
// trigonometric functions in radians and degrees, their inverses, hyperbolic functions and
// their inverses, the clock time and the triangle wave.

#include "expr/fktint.h"
#include "jet_rule.h"

using TElementaryFunction = double (*)(double, TEvaluatorState&);

// The function of the elementary keyword with `functionCode`; for other codes one that
// gives 0 and leaves the status untouched.
TElementaryFunction ElementaryFunction(int functionCode);

// The rule on jets of the elementary keyword whose plain function is `function`, which is all
// a compiled program holds; names that share a function share its rule. Null for the
// function of a code that names no elementary keyword.
TJetRule ElementaryJetRule(TElementaryFunction function);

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
