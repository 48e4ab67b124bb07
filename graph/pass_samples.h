#pragma once
// The values a pass takes of f and of its curvature, column by column, kept for the layers
// drawn after the curves, so that nothing is evaluated a second time.

#include "expr/fktint.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

struct TPassSamples {
    // Columns -1 .. lastColumn.
    explicit TPassSamples(int lastColumn)
        : F(Count(lastColumn), NotSampled), Status(Count(lastColumn), esSyntax),
          Kappa(Count(lastColumn), NotSampled), Slope(Count(lastColumn), NotSampled),
          HasKappa(Count(lastColumn), 0) {}

    static constexpr int FirstColumn = -1;
    static constexpr double NotSampled = std::numeric_limits<double>::quiet_NaN();

    bool Holds(int column) const { return column >= FirstColumn && Index(column) < F.size(); }
    static std::size_t Index(int column) { return static_cast<std::size_t>(column - FirstColumn); }

    std::vector<double> F;              // the graph's value of f
    std::vector<TEvalStatus> Status;    // the evaluator's status for it
    std::vector<double> Kappa;          // the curvature function's value, where it is drawn
    std::vector<double> Slope;          // the forward quotient the curvature starts from
    std::vector<std::uint8_t> HasKappa; // the curvature function was drawn at the column

  private:
    static std::size_t Count(int lastColumn) {
        return lastColumn >= FirstColumn ? Index(lastColumn) + 1 : 0;
    }
};
