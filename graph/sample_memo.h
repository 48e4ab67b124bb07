#pragma once
// Values of a formula without side effects, kept for one pass so that every abscissa is
// evaluated once: the curvature asks for f at x + h and x + 2h, which mostly coincide with
// the graph's samples at the next columns, but only where the rounded abscissas agree to
// the last bit.

#include "plot_context.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TSampleMemo {
  public:
    // Room for about `expectedAbscissas` values; once half full, further abscissas are
    // evaluated without being kept.
    TSampleMemo(const TFormulaEvaluator& evaluate, std::size_t expectedAbscissas);

    // f(x) from the memo, or evaluated and kept; abscissas are told apart by their bits, so
    // -0 and +0 are two abscissas.
    double operator()(std::string_view formula, double x);

  private:
    struct TSlot {
        std::uint64_t key = 0;
        double value = 0;
        bool used = false;
    };

    const TFormulaEvaluator& evaluate_;
    std::vector<TSlot> slots_;
    std::size_t mask_ = 0;
    std::size_t used_ = 0;
};
