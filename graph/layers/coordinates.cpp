#include "layers/coordinates.h"

#include "format/pixel_clamp.h"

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

double AbscissaOfTrack(int trackPosition) {
    return static_cast<double>(static_cast<long double>(trackPosition) / PixelsPerUnit);
}

TSampleRow SampleRow(int originRow, int height, double value) {
    return SampleRowAt(originRow - static_cast<long double>(PixelsPerUnit) * value, height);
}

// A row held at the upper limit may stand for one beyond the margin of a plot taller than
// PixelLimit - DrawMargin, so only there is the margin tested on the unlimited row.
TSampleRow SampleRowAt(long double exact, int height) {
    const int row = ClampRound(exact);
    if (std::isnan(exact)) return {row, false, false, 0};
    const bool inside = row >= -DrawMargin && row <= height + DrawMargin &&
                        (row < PixelLimit || std::rint(exact) <= height + DrawMargin);
    return {row, true, inside, static_cast<double>(exact)};
}

double ExactRow(double scaleFactor, double value) {
    return static_cast<double>(200.0L * scaleFactor -
                               static_cast<long double>(PixelsPerUnit) * value);
}

double SecantSlope(double rowA, double rowB) {
    return static_cast<double>(static_cast<long double>(rowA) - rowB);
}
