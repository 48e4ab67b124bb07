#pragma once
// The compiled forms of the formulas evaluated last, keyed by their exact text.

#include "compiled_formula.h"

#include <string_view>

// The compiled form of the (non-empty) `text`, compiled now if the cache lacks it, in place
// of the least recently used entry. It stays valid while it runs, nested F1-F5 included.
const TCompiledFormula& CachedFormula(std::string_view text);
