#include "expr/fktint.h"
#include "keyword_routines.h"

#include <array>
#include <cmath>

namespace {

// Gamma(1 + t) on [0, 1], lowest power first; the coefficients sum to 1.
constexpr std::array<double, 9> GammaCoefficients = {1.0,          -0.577191652, 0.988205891,
                                                     -0.897056937, 0.918206857,  -0.756704078,
                                                     0.482199394,  -0.193527818, 0.035868343};
constexpr double GammaUpperLimit = 43;

double RangeError(TEvaluatorState& state) {
    state.EvalStatus = esRange;
    return 0;
}

double GammaPolynomial(double t) {
    double p = 0;
    for (auto c = GammaCoefficients.rbegin(); c != GammaCoefficients.rend(); ++c)
        p = p * t + *c;
    return p;
}

} // namespace

double GammaApprox(double x, TEvaluatorState& state) {
    const bool pole = x <= 0 && x == std::trunc(x);
    if (pole || !(x <= GammaUpperLimit)) return RangeError(state);
    double f = 1;
    while (x > 2) {
        x = x - 1;
        f = f * x;
    }
    // Far below zero the factor underflows to 0 long before x reaches 1; stopping there
    // bounds the work at about 180 steps and changes no value but the sign of a zero.
    while (x < 1) {
        f = f / x;
        if (f == 0) return 0;
        x = x + 1;
    }
    return f * GammaPolynomial(x - 1);
}

double BetaApprox(double x, double p, TEvaluatorState& state) {
    const double g = GammaApprox(x + p, state);
    if (g == 0) return RangeError(state);
    const double gammaX = GammaApprox(x, state);
    const double gammaP = GammaApprox(p, state);
    return gammaX * gammaP / g;
}
