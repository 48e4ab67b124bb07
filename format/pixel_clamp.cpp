#include "format/pixel_clamp.h"

#include <cmath>

// rint rounds ties to even in the default rounding mode, which the program never leaves, and
// unlike nearbyint it need not save and restore the floating-point environment at every call.
int ClampRound(long double x) {
    if (std::isnan(x) || x < -PixelLimit) return -PixelLimit;
    if (x > PixelLimit) return PixelLimit;
    return static_cast<int>(std::rint(x));
}

int ScaledLength(int n, double scaleFactor) {
    return ClampRound(static_cast<long double>(n) * scaleFactor);
}
