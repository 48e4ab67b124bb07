#pragma once
// The plot is designed on a 400 x 400 reference square; its lengths scale with the plot area.

#include <algorithm>

// The factor that fits the reference square to a plot area of `width` x `height` pixels: its
// side becomes the area's shorter side.
inline double ScaleFactorFor(int width, int height) {
    return std::min(width, height) / 400.0;
}
