// The share of abscissas where a formula fails, and the first of them.
#include "expr/sample_failures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(CountFailures, CountsDomainRangeAndSyntaxButNotSteps) {
    struct Case {
        const char* name;
        std::vector<TSample> samples;
        std::size_t failed;
        double example;
    };
    // An example of 0 is ambiguous: it stands for no failure in the first two rows and for a real
    // failure at x = 0 in the last, so the count must be read first. The esStep sample before that
    // failure is passed over.
    const Case cases[] = {
        {"none", {}, 0, 0},
        {"all sound", {{-1, esOk}, {0, esOk}, {1, esStep}}, 0, 0},
        {"each failing status", {{-2, esDomain}, {-1, esRange}, {0, esSyntax}, {1, esOk}}, 3, -2},
        {"the first failure", {{-1, esOk}, {-0.5, esStep}, {0, esDomain}, {0.5, esRange}}, 2, 0},
    };
    for (const auto& [name, samples, failed, example] : cases) {
        SCOPED_TRACE(name);
        const auto failures = CountFailures(samples);
        EXPECT_EQ(failures.failed, failed);
        EXPECT_EQ(failures.total, samples.size());
        EXPECT_EQ(failures.example, example);
    }
}

TEST(CountFailures, GivesTheShareOfFailures) {
    const std::vector<TSample> samples = {{0, esDomain}, {1, esOk}, {2, esOk}, {3, esOk}};
    EXPECT_EQ(CountFailures(samples).Share(), 0.25);
    // An empty sample list must not divide 0 by 0, which would give NaN.
    EXPECT_EQ(CountFailures({}).Share(), 0);
}

} // namespace
