#pragma once
// The compiled forms of the formulas evaluated last, keyed by their exact text.

#include "compiled_formula.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct TCachedFormula {
    std::string text;
    TCompiledFormula formula;
    std::uint64_t lastUse = 0;
};

// Texts compared in place when short: for a formula like "X" a call of memcmp would cost
// as much as running it.
inline bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.size() > 8) return a == b;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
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
