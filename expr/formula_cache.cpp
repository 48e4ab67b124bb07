#include "formula_cache.h"

#include "eval_limits.h"
#include "expr/fktint.h"

#include <array>

namespace {

// Every entry found since the outermost evaluation began is stamped before anything is
// replaced, so the least recently used entry is never one that is running.
static_assert(FormulaCacheSize > std::tuple_size_v<decltype(EvaluatorState.AuxFormulas)> + 1);

std::array<TCachedFormula, FormulaCacheSize> Cache;
TCachedFormula* LastFound = Cache.data();
std::uint64_t Clock = 0;

TCachedFormula& LeastRecentlyUsed() {
    TCachedFormula* oldest = Cache.data();
    for (auto& entry : Cache) {
        if (entry.lastUse < oldest->lastUse) oldest = &entry;
    }
    return *oldest;
}

TCachedFormula& FindOrCompile(std::string_view text) {
    for (auto& entry : Cache) {
        if (entry.text == text) return entry;
    }
    TCachedFormula& entry = LeastRecentlyUsed();
    entry.text.clear(); // matches nothing until the new program is in place
    entry.formula = CompileFormula(text);
    entry.text.assign(text);
    return entry;
}

} // namespace

const TCachedFormula* LastCachedFormula = LastFound;

const TCompiledFormula& FindCachedFormula(std::string_view text) {
    LastFound->lastUse = ++Clock;
    TCachedFormula& entry = FindOrCompile(text);
    entry.lastUse = ++Clock;
    LastFound = &entry;
    LastCachedFormula = LastFound;
    return entry.formula;
}
