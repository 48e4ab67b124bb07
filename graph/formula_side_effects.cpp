#include "formula_side_effects.h"

#include <algorithm>
#include <string>

// A function name is looked up after the blanks are removed, and it selects MCARLO exactly
// when it starts with "MC"; F1 .. F5 are reached by names starting with 'F' (FRAC shares the
// letter and is treated alike). Leaving out every control character and blank can only
// join more letters, so the scan errs on the safe side.
bool FormulaMayHaveSideEffects(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    std::ranges::copy_if(text, std::back_inserter(joined),
                         [](char c) { return static_cast<unsigned char>(c) > ' '; });
    return joined.find_first_of(";F") != std::string::npos ||
           joined.find("MC") != std::string::npos;
}
