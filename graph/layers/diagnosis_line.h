#pragma once
// The line in the plot that says what is wrong with the formula, or where f failed: red,
// under the text lines of the results and the extras, cut at the plot's width.

#include "layers/plot_context.h"

// Draws nothing for a sound formula that failed nowhere; tells the report either way.
void DrawDiagnosis(TPlotContext& context);
