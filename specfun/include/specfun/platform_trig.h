#pragma once
// Sine and cosine as the rest of the program sees them: 0 for arguments of magnitude 2^63
// or more, where no meaningful phase is left.

#include <cmath>

inline constexpr double TrigArgumentLimit = 9223372036854775808.0;

inline double PlatformSin(double x) {
    return std::abs(x) >= TrigArgumentLimit ? 0.0 : std::sin(x);
}

inline double PlatformCos(double x) {
    return std::abs(x) >= TrigArgumentLimit ? 0.0 : std::cos(x);
}

// Cosine of an extended intermediate, unrounded and with the same limit.
inline long double PlatformCosExtended(long double x) {
    return std::abs(x) >= TrigArgumentLimit ? 0.0L : std::cos(x);
}
