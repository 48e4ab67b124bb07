#include "expr/fktint.h"
#include "keyword_routines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double GaussLimit = 50;
constexpr double SqrtTwoPi = 2.506628274631;

} // namespace

double GaussDensity(double x, TEvaluatorState& state) {
    if (x > GaussLimit) {
        x = GaussLimit;
        state.EvalStatus = esRange;
    }
    if (x < -GaussLimit) {
        x = -GaussLimit;
        state.EvalStatus = esRange;
    }
    return std::exp(-x * x / 2) / SqrtTwoPi;
}

double NormalDistribution(double x, TEvaluatorState&) {
    // From |x| = 50 on every exponential is 0 and the value is exactly 0 or 1; the limit keeps
    // x^2 finite, where (7 + pi/4 x^2) e^(-x^2) would otherwise become inf * 0.
    const double v = std::clamp(x, -GaussLimit, GaussLimit);
    const double v2 = v * v;
    const double sum = 7 * std::exp(-v2 / 2) + 16 * std::exp(-(2 - std::numbers::sqrt2) * v2) +
                       (7 + std::numbers::pi / 4 * v2) * std::exp(-v2);
    const double s = std::sqrt(1 - sum / 30) / 2;
    if (v > 0) return 0.5 + s;
    if (v < 0) return 0.5 - s;
    return 0.5;
}
