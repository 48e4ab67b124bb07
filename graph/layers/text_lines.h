#pragma once
// The text lines under the results of the design, one under the other: the readouts of the
// extras, then what is wrong with the formula.

#include "layers/plot_context.h"

#include <string>

// Where the results' line `line` starts: 0 the formula, 1 the slope, 2 the tangent's equation.
TPoint TextLineCorner(const TPlotContext& context, int line);

// Writes `text` at the next free row, on a clear brush.
void AddTextLine(TPlotContext& context, std::string text, TColour colour = Black);
