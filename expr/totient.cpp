#include "expr/fktint.h"
#include "keyword_routines.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double TotientUpperLimit = 10000;

} // namespace

bool EulerPhiDefined(double x) {
    // Round half to even (the default rounding mode) before any conversion; NaN fails too.
    const double rounded = std::nearbyint(x);
    return rounded >= 1 && rounded <= TotientUpperLimit;
}

double EulerPhi(double x, TEvaluatorState& state) {
    if (!EulerPhiDefined(x)) {
        state.EvalStatus = esSyntax;
        return 0;
    }
    const double rounded = std::nearbyint(x);
    // The count of 1 <= i < n (at least 1) sharing no factor with n is n times the product
    // of (1 - 1/p) over its prime factors p, taken exactly in integers.
    auto rest = static_cast<std::int32_t>(rounded);
    std::int32_t count = rest;
    for (std::int32_t p = 2; p * p <= rest; ++p) {
        if (rest % p != 0) continue;
        while (rest % p == 0)
            rest /= p;
        count -= count / p;
    }
    if (rest > 1) count -= count / rest;
    return count;
}
