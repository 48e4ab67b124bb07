#include "keyword_table.h"

#include <array>
#include <cstddef>

namespace {

// The facts of every code, the rows' names left behind: the table holds no address.
constexpr std::array<TKeywordFacts, KeywordList.size() + 1> FactsByCode = [] {
    std::array<TKeywordFacts, KeywordList.size() + 1> facts{};
    for (const TKeyword& keyword : keyword_table::Keywords)
        facts[static_cast<std::size_t>(FunctionCode(keyword.name))] = keyword.facts;
    return facts;
}();

} // namespace

TKeywordFacts KeywordFacts(int functionCode) {
    if (functionCode < 1 || functionCode >= static_cast<int>(FactsByCode.size())) return {};
    return FactsByCode[static_cast<std::size_t>(functionCode)];
}
