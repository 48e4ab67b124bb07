#pragma once
// The points of a grid in decimal, as a teacher writes a table's abscissas down: from -7,72 in
// steps of 4 the next is -3,72, not the binary sum's -3,7199999999999998.

#include <cstddef>

// The double nearest to from + k * step, where `from` and `step` stand for their shortest
// decimal texts (0.1 for the double nearest to a tenth) and the sum is taken in decimal, so
// that no rounding piles up over k. For finite `from` and `step`.
double DecimalGridPoint(double from, double step, std::size_t k);
