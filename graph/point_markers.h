#pragma once
// The markers of the plot points: a red dot with a black outline and its letter on white.

#include "plot_context.h"

// Marks Points[1] .. Points[LastPointIndex] with "A", "B", ...
void DrawPointMarkers(TPlotContext& context);
