#pragma once
// What the evaluator fuzzers share: one checked evaluation and its report.

#include "expr/fktint.h"

#include <string>
#include <string_view>

// The formula (bytes outside ASCII as \xNN) and the abscissa, exactly, for a report.
std::string DescribeEvaluation(std::string_view formula, double x);

using TEvaluator = double (*)(std::string_view, double);

// `evaluator` under the time limit; aborts when the result or EvalStatus leaves the values
// the evaluator promises.
double CheckedEvaluation(std::string_view formula, double x,
                         TEvaluator evaluator = EvaluateFormula);
