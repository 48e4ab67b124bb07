/*
 * Chooses line widths, mark sizes and the font by the Presentation flag alone.
 */
#include "layers/presentation.h"

#include "layers/plot_background.h"

#include <cmath>

namespace {

constexpr double Enlargement = 1.5;

} // namespace

int CurveWidth(const TPassInputs& inputs) {
    return inputs.Presentation ? 3 : 1;
}

int StraightLineWidth(const TPassInputs& inputs) {
    return inputs.Presentation ? 2 : 1;
}

int Enlarged(const TPassInputs& inputs, int pixels) {
    // Rounds to the nearest pixel, halves upwards for lengths: 4 becomes 6, and 13 becomes 19.5
    // and then 20.
    return inputs.Presentation ? static_cast<int>(std::lround(pixels * Enlargement)) : pixels;
}

TPlotFont PlotFont(const TPassInputs& inputs) {
    return inputs.Presentation ? TPlotFont{.PixelSize = Enlarged(inputs, 13), .Bold = true}
                               : PlotFont();
}
