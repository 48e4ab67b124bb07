// Sentence templates filled with their arguments, as the tool and the plot fill them.
#include "format/diagnosis_text.h"
#include "format/message_template.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The first argument is itself "%2", so a second scan over filled text would show: "%1 und %1"
// would end as "7 und 7" instead of "%2 und %2".
TEST(FilledTemplate, PutsEachArgumentWhereItsNumberStandsInOnePass) {
    const std::vector<std::string> arguments = {"%2", "7", "50 %"};
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"Zeichen „%1“ an Stelle %2", "Zeichen „%2“ an Stelle 7"}, // an argument's % stays
        {"at %2: “%1”", "at 7: “%2”"},                             // another order
        {"%1 und %1", "%2 und %2"},
        {"für %3 der x", "für 50 % der x"},
        {"%4 fehlt", " fehlt"},                                     // no such argument
        {"100 % und %0 und %a und %", "100 % und %0 und %a und %"}, // no placeholders
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FilledTemplate(c.text, arguments), c.filled);
    }
}

TEST(FailuresMessage, WritesTheExampleWithTheDecimalMarkAsked) {
    // One failure in three samples is 33.3 percent, which the first argument gives as "33".
    const TSampleFailures failures{.failed = 1, .total = 3, .example = -0.25};
    const auto comma = FailuresMessage(failures);
    const auto point = FailuresMessage(failures, '.');
    // Both results are dereferenced below, so the test has to stop here if either is empty.
    ASSERT_TRUE(comma && point);
    EXPECT_EQ(comma->Template, point->Template);
    // The decimal mark changes only the argument, never the template, and the minus is U+2212, not
    // the ASCII hyphen.
    EXPECT_EQ(comma->Arguments, (std::vector<std::string>{"33", "\u22120,25"}));
    EXPECT_EQ(point->Arguments, (std::vector<std::string>{"33", "\u22120.25"}));
    EXPECT_STREQ(point->Context, "Diagnosis");
}

} // namespace
