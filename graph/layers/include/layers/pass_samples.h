#pragma once
// The statuses a pass's graph leaves, column by column, kept for the curvature drawn after
// it: with the gaps left out, the curvature has no value where f failed at one of the columns
// its differences take.

#include "expr/fktint.h"

#include <cstddef>
#include <limits>
#include <vector>

struct TPassSamples {
    // Columns -1 .. lastColumn.
    explicit TPassSamples(int lastColumn) : Status(Count(lastColumn), esSyntax) {}

    static constexpr int FirstColumn = -1;
    static constexpr double NotSampled = std::numeric_limits<double>::quiet_NaN();

    bool Holds(int column) const { return column >= FirstColumn && Index(column) < Status.size(); }
    static std::size_t Index(int column) { return static_cast<std::size_t>(column - FirstColumn); }

    std::vector<TEvalStatus> Status; // the evaluator's status for the graph's value of f

  private:
    static std::size_t Count(int lastColumn) {
        return lastColumn >= FirstColumn ? Index(lastColumn) + 1 : 0;
    }
};
