#pragma once
// The inflection points (hollow circles, "W") and vertices (filled squares, "S") that the
// analysis of f found, drawn on the graph.

#include "layers/plot_context.h"

// At most MostMarks marks, spread evenly over all that were found; each with its letter unless
// the letter would overlap one already written.
void DrawCurveMarks(TPlotContext& context, const TCurveAnalysis& analysis);

// Each removable gap, a single abscissa where f has no value between two defined sides, as a
// hollow circle in `colour` on the graph at f's limit there.
void DrawRemovableGaps(TPlotContext& context, const TCurveAnalysis& analysis,
                       const TColour& colour);

// A rapidly oscillating formula must not paint the plot full of marks.
inline constexpr std::size_t MostMarks = 50;
