#pragma once
// How often a formula failed over the abscissas a caller evaluated it at, a drawing pass or a
// table, from the statuses the evaluations left. The message for the user is in
// format/diagnosis_text.h.

#include "expr/fktint.h"

#include <cstddef>
#include <span>

// One evaluation: the abscissa and the status it left.
struct TSample {
    double x;
    TEvalStatus status;
};

struct TSampleFailures {
    std::size_t failed = 0;
    std::size_t total = 0;
    double example = 0; // the first abscissa that failed, if one did

    double Share() const { return total == 0 ? 0 : static_cast<double>(failed) / total; }
};

// esDomain, esRange and esSyntax: f has no value there, only a substitute. esStep does not
// fail: it marks a step function.
bool IsFailure(TEvalStatus status);

TSampleFailures CountFailures(std::span<const TSample> samples);
