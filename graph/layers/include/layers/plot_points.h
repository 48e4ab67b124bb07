#pragma once
// The hit-testable points of the plot: entry 0 is the origin, entry 1 point A.

#include <array>

struct TPlotPoint {
    int x = 0; // pixels from PlotOffsetX
    int y = 0; // pixels from the top of the plot
};

inline constexpr int PointCapacity = 61;
using TPlotPoints = std::array<TPlotPoint, PointCapacity>;
