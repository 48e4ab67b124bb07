/*
 * Counts the samples whose status is a failure and keeps the x of the first one, in sample order,
 * as the example.
 */
#include "expr/sample_failures.h"

bool IsFailure(TEvalStatus status) {
    return status == esDomain || status == esRange || status == esSyntax;
}

TSampleFailures CountFailures(std::span<const TSample> samples) {
    TSampleFailures failures{.total = samples.size()};
    for (const auto& [x, status] : samples) {
        if (!IsFailure(status)) continue;
        if (failures.failed == 0) failures.example = x;
        ++failures.failed;
    }
    return failures;
}
