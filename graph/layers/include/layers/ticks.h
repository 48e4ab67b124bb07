#pragma once
// The ticks of a zoomed or panned view: 1, 2 or 5 times a power of ten apart, labelled with
// as many decimals as the step needs, and the graph paper's finer lines between them.

#include <string>

// The smallest such step whose ticks lie at least `leastPixels` apart at `pixelsPerUnit`.
double TickStep(double pixelsPerUnit, double leastPixels);

// The label of the tick at `value` with the decimal mark: "0,25" for a step of 0,05.
std::string TickLabel(double value, double step, char decimalMark);

// The distance of the graph paper's fine lines: a fifth of the step, a quarter of a step of 2.
double PaperStep(double step);
