#pragma once
// The marker of point A: a red dot with a black outline and its letter on white.

#include "layers/plot_context.h"

// Marks A where the pass placed it.
void DrawMarkerOfA(TPlotContext& context);
