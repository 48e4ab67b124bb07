#pragma once
// The abscissas of a run over a range: x = FROM + k*STEP, k = 0, 1, ... up to TO.

#include <span>
#include <string>
#include <variant>

struct AbscissaRows {
    double from = 0;
    double step = 0;
    double lastRow = 0; // k runs from 0 to lastRow

    // One rounding per row, so that no error piles up over the rows.
    double At(double row) const { return from + row * step; }
};

// The rows from `from` to `to` in steps of `step`, or why they make none.
std::variant<AbscissaRows, std::string> RowsBetween(double from, double to, double step);

// The rows of FROM, TO and STEP as typed, or why they make none.
std::variant<AbscissaRows, std::string> ReadRows(std::span<const std::string> range);
