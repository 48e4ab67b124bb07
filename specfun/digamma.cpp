#include "dispatcher_kernels.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// B(2k) / (2k) for k = 1 to 8.
constexpr std::array<double, 8> BernoulliTerms = {
    0.08333333333333333,  -0.008333333333333333, 0.003968253968253968, -0.004166666666666667,
    0.007575757575757576, -0.021092796092796094, 0.08333333333333333,  -0.4432598039215686};

constexpr double PoleDistance = 0.00001;
constexpr double RecurrenceTarget = 20;

double Fail(bool& failed) {
    failed = true;
    return 0;
}

// Upward recurrence to 20, then the asymptotic series; x >= 0.00001.
double DigammaPositive(double x) {
    double s = 0;
    double t = x;
    while (t < RecurrenceTarget) {
        s = s - 1 / t;
        t = t + 1;
    }
    const double w = 1 / (t * t);
    double series = 0;
    for (auto b = BernoulliTerms.rbegin(); b != BernoulliTerms.rend(); ++b)
        series = (series + *b) * w;
    return std::log(t) + s - 0.5 / t - series;
}

} // namespace

double Digamma(double x, bool& failed) {
    // NaN and -inf have no usable value (the reflection would give NaN); +inf gives inf.
    if (!(x > -std::numeric_limits<double>::infinity())) return Fail(failed);
    if (x < 0) {
        const double magnitude = -x;
        if (magnitude - std::trunc(magnitude) < PoleDistance) return Fail(failed);
        return std::numbers::pi / std::tan(std::numbers::pi * (1 - x)) + Digamma(1 - x, failed);
    }
    if (x == 0) return Fail(failed);
    if (x == 1) return -0.5772156649015329;
    if (x < PoleDistance) {
        // So small that 1/x overflows: no usable value either.
        const double reciprocal = 1 / x;
        if (std::isinf(reciprocal)) return Fail(failed);
        return -0.5772156649015328606 - reciprocal;
    }
    return DigammaPositive(x);
}
