#pragma once
// The axes, ticks and grid lines of a view of the user's own. The axes are drawn where they
// cross the plot; the tick labels of an axis outside it stay at an edge, so that the numbers
// never leave the picture.

#include "layers/plot_context.h"

#include <vector>

// The distance of the ticks on each axis, in world units. On the x-axis the labels of the
// numbers shown decide it as well, so that they never overlap.
struct TViewTicks {
    double StepX = 1;
    double StepY = 1;
};
TViewTicks ViewTicks(const TPlotContext& context);

// The multiples of `step` from `low` to `high`; none where there would be too many to draw.
std::vector<double> Multiples(double low, double high, double step);

void DrawViewAxes(TPlotContext& context);
