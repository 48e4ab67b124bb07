#pragma once
// What the evaluator fuzzers share: one checked evaluation and its report.

#include "expr/fktint.h"

#include <string>
#include <string_view>

// The formula (bytes outside ASCII as \xNN) and the abscissa, exactly, for a report.
std::string DescribeEvaluation(std::string_view formula, double x);

// One way to evaluate a formula on an evaluator.
using TEvaluation = double (*)(TEvaluator&, std::string_view, double);

double Compiled(TEvaluator& evaluator, std::string_view formula, double x);
double Literal(TEvaluator& evaluator, std::string_view formula, double x);

// `evaluation` on `evaluator` under the time limit; aborts when the result or EvalStatus leaves
// the values the evaluator promises.
double CheckedEvaluation(TEvaluator& evaluator, std::string_view formula, double x,
                         TEvaluation evaluation = Compiled);
