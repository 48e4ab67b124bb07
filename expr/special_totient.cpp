#include "fktint.h"
#include "special_routines.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double TotientUpperLimit = 10000;

} // namespace

std::int32_t Gcd(std::int32_t a, std::int32_t b) {
    // The product wraps around in 32 bits; only whether it is 0 matters.
    if (static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b) == 0) return 1;
    // 64-bit remainders, so that INT32_MIN mod -1 is defined as well.
    std::int64_t divisor = b;
    std::int64_t remainder = static_cast<std::int64_t>(a) % divisor;
    while (remainder != 0) {
        const std::int64_t next = divisor % remainder;
        divisor = remainder;
        remainder = next;
    }
    return static_cast<std::int32_t>(divisor);
}

double EulerPhi(double x) {
    // Round half to even (the default rounding mode) before any conversion; NaN fails too.
    const double rounded = std::nearbyint(x);
    if (!(rounded >= 1 && rounded <= TotientUpperLimit)) {
        EvalStatus = esSyntax;
        return 0;
    }
    const auto n = static_cast<std::int32_t>(rounded);
    std::int32_t count = 0;
    std::int32_t i = 1;
    do {
        if (Gcd(i, n) == 1) ++count;
        ++i;
    } while (i < n);
    return count;
}
