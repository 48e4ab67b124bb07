/*
 * Computes ln Gamma by a six-term series, working in logarithms so that the large power factor is
 * never formed; arguments out of range, at poles or with a negative Gamma fail.
 */
#include "dispatcher_kernels.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<double, 6> LanczosCoefficients = {76.18009173,  -86.50532033,  24.01409822,
                                                       -1.231739516, 1.20858003e-3, -5.36382e-6};
constexpr double LanczosScale = 2.50662827465;

double Fail(bool& failed) {
    failed = true;
    return 0;
}

} // namespace

// Lanczos series with six terms; accepted for -4.5 < x <= 20.5.
double LnGamma(double x, bool& failed) {
    double s = x - 1;
    double t = s + 5.5;
    if (!(t > 0 && t <= 25)) return Fail(failed);
    t = (s + 0.5) * std::log(t) - t;
    double series = 1;
    for (const double c : LanczosCoefficients) {
        s = s + 1;
        // The divisors run from x to x + 5, so x = 0, -1, -2, -3 or -4 hits a pole.
        if (s == 0) return Fail(failed);
        series = series + c / s;
    }
    const double scaled = LanczosScale * series;
    // Between poles Gamma can be negative, as at x = -0.5, and has no real logarithm.
    if (!(scaled > 0)) return Fail(failed);
    return std::log(scaled) + t;
}
