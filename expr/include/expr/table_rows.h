#pragma once
// How many rows a table of a formula's values may have, on the command line as in the plot's
// value table: a step too small for its range asks for more, and such a table is refused.

#include <cstddef>

inline constexpr std::size_t MostValueRows = 1000000;
