#pragma once
// The compiled forms of the formulas evaluated last, keyed by their exact text.

#include "compiled_formula.h"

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

// The entry found last; the same text is usually asked for again at once.
extern const TCachedFormula* LastCachedFormula;

// The compiled form of the (non-empty) `text` from the cache, compiled now in place of the
// least recently used entry if the cache lacks it.
const TCompiledFormula& FindCachedFormula(std::string_view text);

// The same, checking the entry found last first. The result stays valid while it runs,
// nested F1-F5 included.
inline const TCompiledFormula& CachedFormula(std::string_view text) {
    return SameText(LastCachedFormula->text, text) ? LastCachedFormula->formula
                                                   : FindCachedFormula(text);
}
