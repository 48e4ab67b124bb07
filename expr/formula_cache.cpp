/*
 * Looks up compiled formulas by exact text in a fixed array and, on a miss, compiles into the
 * entry with the smallest use stamp; unused entries hold 0 and go first.
 */
#include "formula_cache.h"

#include "expr/fktint.h"

static_assert(FormulaCacheSize > std::tuple_size_v<decltype(TEvaluatorState::AuxFormulas)> + 1);

TCachedFormula& TFormulaCache::LeastRecentlyUsed() {
    TCachedFormula* oldest = entries_.data();
    for (auto& entry : entries_) {
        if (entry.lastUse < oldest->lastUse) oldest = &entry;
    }
    return *oldest;
}

TCachedFormula& TFormulaCache::FindOrCompile(std::string_view text) {
    for (auto& entry : entries_) {
        if (entry.text == text) return entry;
    }
    TCachedFormula& entry = LeastRecentlyUsed();
    entry.text.clear(); // matches nothing until the new program is in place
    entry.formula = CompileFormula(text);
    entry.text.assign(text);
    return entry;
}

const TCachedFormula& TFormulaCache::Find(std::string_view text, const TCachedFormula& last) {
    // Repeated hits on the last entry bypass this function, so its stamp may be old; renewing it
    // first keeps a formula still running from being replaced.
    entries_[static_cast<std::size_t>(&last - entries_.data())].lastUse = ++clock_;
    TCachedFormula& entry = FindOrCompile(text);
    entry.lastUse = ++clock_;
    return entry;
}
