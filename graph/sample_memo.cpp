#include "sample_memo.h"

#include "coordinates.h"

#include <algorithm>
#include <bit>

TSampleMemo::TSampleMemo(const TFormulaEvaluator& evaluate, int originColumn, int first, int last)
    : evaluate_(evaluate), originOffset_(static_cast<double>(originColumn) - first),
      entries_(static_cast<std::size_t>(std::max(last - first + 1, 0)) * EntriesPerColumn),
      counts_(static_cast<std::size_t>(std::max(last - first + 1, 0))) {}

// The column only narrows the search, so any rounding will do as long as it is the same at
// every request; the bits of the abscissa decide.
double TSampleMemo::operator()(std::string_view formula, double x) {
    const double position = x * PixelsPerUnit + originOffset_ + 0.5;
    if (!(position >= 0 && position < static_cast<double>(counts_.size())))
        return evaluate_(formula, x);
    const auto index = static_cast<std::size_t>(position);
    const auto key = std::bit_cast<std::uint64_t>(x);
    TEntry* const entries = &entries_[index * EntriesPerColumn];
    std::uint8_t& count = counts_[index];
    for (int i = 0; i < count; ++i)
        if (entries[i].key == key) return entries[i].value;
    const double value = evaluate_(formula, x);
    if (count < EntriesPerColumn) entries[count++] = {key, value};
    return value;
}
