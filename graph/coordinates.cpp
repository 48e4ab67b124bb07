#include "coordinates.h"

#include "formatting.h"

#include <algorithm>
#include <cmath>

int OriginRowFor(double scaleFactor) {
    return ScaledLength(200, scaleFactor);
}

int PlotOffsetXFor(int width, int originRow) {
    return (width / 2 - originRow) / PixelsPerUnit * PixelsPerUnit;
}

double WorldX(int column, int originColumn) {
    return static_cast<double>(static_cast<long double>(column - originColumn) / PixelsPerUnit);
}

// Rounds once, with rint: in the default rounding mode it gives nearbyint's ties-to-even
// integer, without saving and restoring the floating-point environment at every sample.
// The row is ClampRound(exact).
TSampleRow SampleRow(int originRow, int height, double value) {
    const long double exact = originRow - static_cast<long double>(PixelsPerUnit) * value;
    if (std::isnan(exact)) return {-PixelLimit, false, false};
    const long double rounded = std::rint(exact);
    const bool inside =
        rounded >= -DrawMargin && rounded <= static_cast<long double>(height) + DrawMargin;
    const long double row = std::clamp<long double>(rounded, -PixelLimit, PixelLimit);
    return {static_cast<int>(row), true, inside};
}

double ExactRow(double scaleFactor, double value) {
    return static_cast<double>(200.0L * scaleFactor -
                               static_cast<long double>(PixelsPerUnit) * value);
}
