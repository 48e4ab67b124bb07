#pragma once
// The elementary keywords: roots and powers, exponentials and logarithms, sign and rounding,
// trigonometric functions in radians and degrees, their inverses, hyperbolic functions and
// their inverses, the clock time and the triangle wave.

using TElementaryFunction = double (*)(double);

// The function of the elementary keyword with `functionCode`; for other codes one that
// gives 0 and leaves the status untouched.
TElementaryFunction ElementaryFunction(int functionCode);

// Applies the elementary keyword with `functionCode` to its evaluated argument `v`.
double ApplyElementaryFunction(int functionCode, double v);

// Failure of a built-in function: EvalStatus = esDomain; the function's result is 0.
double DomainError();

// The integer part of "INT" and "[...]": truncation for v >= 0, (v - 1) truncated below,
// so that [-2] is -3.
double WholePart(double v);
