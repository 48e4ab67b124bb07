#pragma once
// The routines behind the nonelementary keywords that the formula language computes itself.
// Each may set EvalStatus; none ever fails to return a value.

#include "expr/fktint.h"

#include <cstdint>

// Gamma function by recurrence into [1, 2] and a polynomial of degree 8. Poles, NaN and
// arguments above 43: 0 with esRange.
double GammaApprox(double x, TEvaluatorState& state);

// B(x, p) = Gamma(x) Gamma(p) / Gamma(x + p); 0 with esRange when Gamma(x + p) is 0.
double BetaApprox(double x, double p, TEvaluatorState& state);

// Density of the standard normal distribution; |x| is limited to 50 with esRange.
double GaussDensity(double x, TEvaluatorState& state);

// Closed approximation of the standard normal distribution function.
double NormalDistribution(double x, TEvaluatorState& state);

// Si, Ci and Ei by their power series, for 0 < x < 50 (Ei: 0 < x < 40); else 0 with esDomain.
double SineIntegral(double x, TEvaluatorState& state);
double CosineIntegral(double x, TEvaluatorState& state);
double ExponentialIntegral(double x, TEvaluatorState& state);

// Euler's totient of x rounded to a whole number in 1 to 10000 (the count of 1 <= i < n
// with no common factor, and 1 for n = 1); else 0 with esSyntax.
double EulerPhi(double x, TEvaluatorState& state);

// True where EulerPhi has a value: x rounds to 1 to 10000.
bool EulerPhiDefined(double x);

// Draws once from RandomState: a real in [0, 1) for x = 0, else a whole number below
// trunc(x) reduced to 32 bits. |x| >= 2^63 and NaN: 0 with esDomain.
double MonteCarlo(double x, TEvaluatorState& state);
