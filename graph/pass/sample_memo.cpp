/*
 * Looks up a value of f in the few entries of the column nearest its abscissa and evaluates only
 * when none has the same bits. Keep puts in values obtained elsewhere, which later requests then
 * find. The formula is not part of the key, so one memo serves one formula and one starting state.
 */
#include "sample_memo.h"

#include "layers/coordinates.h"
#include "portable/portable.h"

#include <algorithm>

// The evaluator and its state are held by reference and must outlive the memo. With last below
// first there are no columns, and each request is evaluated.
TSampleMemo::TSampleMemo(const TFormulaEvaluator& evaluate, TEvaluatorState& state,
                         const TPlotMapping& map, int first, int last)
    : evaluate_(evaluate), state_(state), map_(map), first_(first),
      entries_(static_cast<std::size_t>(std::max(last - first + 1, 0)) * EntriesPerColumn),
      counts_(static_cast<std::size_t>(std::max(last - first + 1, 0))) {}

// The column only narrows the search, so any rounding will do as long as it is the same at
// every request; the bits of the abscissa decide.
TSampleMemo::TEntry* TSampleMemo::Column(double x, std::uint8_t*& count) {
    // Adding 0.5 makes the cast round to the nearest column: with first = -1, column 3.2 gives 4.7
    // and so index 4.
    const double position = map_.Column(x) - first_ + 0.5;
    // Written as a negation so that NaN is turned away too, before the cast, which is undefined
    // for values out of range.
    if (!(position >= 0 && position < static_cast<double>(counts_.size()))) return nullptr;
    const auto index = static_cast<std::size_t>(position);
    count = &counts_[index];
    return &entries_[index * EntriesPerColumn];
}

double TSampleMemo::operator()(std::string_view formula, double x) {
    std::uint8_t* count = nullptr;
    TEntry* const entries = Column(x, count);
    if (entries == nullptr) return evaluate_(formula, x);
    const auto key = portable::bit_cast<std::uint64_t>(x);
    for (int i = 0; i < *count; ++i) {
        if (entries[i].key != key) continue;
        // Callers read the status from the state after the call, so a hit has to set it as an
        // evaluation would.
        state_.EvalStatus = entries[i].status;
        return entries[i].value;
    }
    const double value = evaluate_(formula, x);
    // A full column still returns the right value; it is just evaluated again next time.
    if (*count < EntriesPerColumn) entries[(*count)++] = {key, value, state_.EvalStatus};
    return value;
}

void TSampleMemo::Keep(double x, double value, TEvalStatus status) {
    std::uint8_t* count = nullptr;
    TEntry* const entries = Column(x, count);
    const auto key = portable::bit_cast<std::uint64_t>(x);
    if (entries == nullptr || *count == EntriesPerColumn) return;
    for (int i = 0; i < *count; ++i)
        if (entries[i].key == key) return;
    entries[(*count)++] = {key, value, status};
}
