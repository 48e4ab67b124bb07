#pragma once
// The compiled forms of the formulas evaluated last, keyed by their exact text.

#include "compiled_formula.h"
#include "eval_limits.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

struct TCachedFormula {
    std::string text;
    TCompiledFormula formula;
    std::uint64_t lastUse = 0;
};

// Texts compared in place, eight bytes at a time, the last eight overlapping the others: for
// a formula of a few dozen bytes a call of memcmp costs as much as running it.
inline bool SameText(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    if (size < 8) {
        for (std::size_t i = 0; i < size; ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }
    const auto differsAt = [&](std::size_t i) {
        std::uint64_t wordA = 0;
        std::uint64_t wordB = 0;
        std::memcpy(&wordA, a.data() + i, 8);
        std::memcpy(&wordB, b.data() + i, 8);
        return wordA != wordB;
    };
    for (std::size_t i = 0; i + 8 < size; i += 8) {
        if (differsAt(i)) return false;
    }
    return !differsAt(size - 8);
}

// The compiled forms of the formulas an evaluator evaluated last. Every entry found since the
// outermost evaluation began is stamped before anything is replaced, so the least recently used
// entry is never one that is running.
class TFormulaCache {
  public:
    // The entry of the (non-empty) `text`, compiled now in place of the least recently used
    // one if the cache lacks it; `last` is the entry found before, stamped first.
    const TCachedFormula& Find(std::string_view text, const TCachedFormula& last);

    const TCachedFormula& First() const { return entries_.front(); }
    // The entry of `other` that `entry` is, in this cache.
    const TCachedFormula& Counterpart(const TFormulaCache& other,
                                      const TCachedFormula& entry) const {
        return entries_[static_cast<std::size_t>(&entry - other.entries_.data())];
    }

  private:
    TCachedFormula& LeastRecentlyUsed();
    TCachedFormula& FindOrCompile(std::string_view text);

    std::array<TCachedFormula, FormulaCacheSize> entries_;
    std::uint64_t clock_ = 0;
};
