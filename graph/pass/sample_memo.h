#pragma once
// Values of a formula without side effects, kept for one pass so that every abscissa is
// evaluated once: the curvature asks for f at x + h and x + 2h, which mostly coincide with
// the graph's samples at the next columns, but only where the rounded abscissas agree to
// the last bit.

#include "expr/fktint.h"
#include "layers/plot_context.h"

#include <cstdint>
#include <vector>

class TSampleMemo {
  public:
    // Keeps the values of abscissas that lie at the columns first .. last of a plot that `map`
    // places; any other abscissa is evaluated at every request.
    // `evaluate` leaves the status of each value in `state`.
    TSampleMemo(const TFormulaEvaluator& evaluate, TEvaluatorState& state, const TPlotMapping& map,
                int first, int last);

    // f(x) from the memo, with the status its evaluation left, or evaluated and kept;
    // abscissas are told apart by their bits, so -0 and +0 are two abscissas.
    double operator()(std::string_view formula, double x);

    // Keeps f(x) and its status, evaluated elsewhere from the same state.
    void Keep(double x, double value, TEvalStatus status);

  private:
    struct TEntry {
        std::uint64_t key = 0;
        double value = 0;
        TEvalStatus status = esOk;
    };

    // The entries of x's column; null for an abscissa outside the columns kept.
    TEntry* Column(double x, std::uint8_t*& count);

    // A column's own abscissa and the rounded x + h and x + 2h of the two columns before it
    // where they differ from it.
    static constexpr int EntriesPerColumn = 4;

    const TFormulaEvaluator& evaluate_;
    TEvaluatorState& state_;
    TPlotMapping map_;
    int first_;
    std::vector<TEntry> entries_;
    std::vector<std::uint8_t> counts_;
};
