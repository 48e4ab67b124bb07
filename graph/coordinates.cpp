#include "coordinates.h"

#include "formatting.h"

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

TSampleRow SampleRow(int originRow, int height, double value) {
    const long double exact = originRow - static_cast<long double>(PixelsPerUnit) * value;
    if (std::isnan(exact)) return {ClampRound(exact), false, false};
    const long double rounded = std::nearbyint(exact);
    const bool inside =
        rounded >= -DrawMargin && rounded <= static_cast<long double>(height) + DrawMargin;
    return {ClampRound(exact), true, inside};
}

double ExactRow(double scaleFactor, double value) {
    return static_cast<double>(200.0L * scaleFactor -
                               static_cast<long double>(PixelsPerUnit) * value);
}
