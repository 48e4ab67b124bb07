#include "elementary_functions.h"
#include "keyword_derivatives.h"
#include "keyword_table.h"
#include "nonelementary_keywords.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using R = TKeywordRoutine;

// The special keywords whose jets take the derivatives of their own routine; F1 to F5 run on
// jets themselves, BETA is composed of gamma jets and MCARLO declines.
bool HasOwnDerivatives(TKeywordRoutine routine) {
    return IsSpecial(routine) && !IsAuxFormula(routine) && routine != R::Beta &&
           routine != R::MonteCarlo;
}

// What the evaluator finds by a code at run time is what the rows say, for every code: each
// row's keyword with its function and jet rule, and nothing where no keyword begins.
TEST(KeywordRows, EveryCodeFindsWhatItsRowSays) {
    std::vector<TKeywordRoutine> expected(KeywordList.size() + 2, R::None);
    for (const TKeyword& keyword : keyword_table::Keywords) {
        SCOPED_TRACE(keyword.name);
        const int code = FunctionCode(keyword.name);
        expected[static_cast<std::size_t>(code)] = keyword.facts.routine;
        EXPECT_EQ(KeywordChangesState(code), keyword.facts.changesState);
        EXPECT_EQ(KeywordFacts(code).limit.has_value(), keyword.facts.limit.has_value());
        if (HasOwnDerivatives(keyword.facts.routine)) {
            EXPECT_FALSE(std::isnan(SpecialKeywordDerivatives(code, 0.5, 1.0, 0.5).D1));
        }
    }
    const TElementaryFunction noFunction = ElementaryFunction(0);
    for (int code = 0; code < static_cast<int>(expected.size()); ++code) {
        SCOPED_TRACE(code);
        const TKeywordRoutine routine = expected[static_cast<std::size_t>(code)];
        EXPECT_EQ(KeywordFacts(code).routine, routine);
        EXPECT_EQ(IsSpecialKeyword(code), IsSpecial(routine));
        const TElementaryFunction function = ElementaryFunction(code);
        EXPECT_EQ(function != noFunction, IsElementary(routine));
        EXPECT_EQ(ElementaryJetRule(function) != nullptr, IsElementary(routine));
    }
}

} // namespace
