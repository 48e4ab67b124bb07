#include "sample_memo.h"

#include <algorithm>
#include <bit>

namespace {

// Enough for the samples of a plot 10000 pixels wide; wider plots evaluate the rest anew.
constexpr std::size_t MaxSlots = std::size_t{1} << 16;

std::size_t SlotIndex(std::uint64_t key, std::size_t mask) {
    return static_cast<std::size_t>(((key ^ (key >> 29)) * 0x9E3779B97F4A7C15u) >> 40) & mask;
}

} // namespace

TSampleMemo::TSampleMemo(const TFormulaEvaluator& evaluate, std::size_t expectedAbscissas)
    : evaluate_(evaluate),
      slots_(std::min(MaxSlots, std::bit_ceil(std::max<std::size_t>(2 * expectedAbscissas, 16)))),
      mask_(slots_.size() - 1) {}

double TSampleMemo::operator()(std::string_view formula, double x) {
    const auto key = std::bit_cast<std::uint64_t>(x);
    std::size_t index = SlotIndex(key, mask_);
    while (slots_[index].used) {
        if (slots_[index].key == key) return slots_[index].value;
        index = (index + 1) & mask_;
    }
    const double value = evaluate_(formula, x);
    if (2 * (used_ + 1) <= slots_.size()) {
        slots_[index] = {key, value, true};
        ++used_;
    }
    return value;
}
