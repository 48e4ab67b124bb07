#pragma once
// What the evaluator fuzzers share: the module state as a value, and one checked evaluation.

#include "fktint.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Everything EvaluateFormula carries from one call to the next.
struct TEvaluatorState {
    std::uint8_t Status = esOk;
    double P = 0;
    double Q = 0;
    double R = 0;
    std::array<std::string, 5> Aux;
    std::uint32_t Random = 0;

    static TEvaluatorState Current();
    void Restore() const;
    // Equal to the last bit (NaN payloads included).
    bool operator==(const TEvaluatorState& other) const;
};

bool SameBits(double a, double b);

// The formula (bytes outside ASCII as \xNN) and the abscissa, exactly, for a report.
std::string DescribeEvaluation(std::string_view formula, double x);

using TEvaluator = double (*)(std::string_view, double);

// `evaluator` under the time limit; aborts when the result or EvalStatus leaves the values
// the evaluator promises.
double CheckedEvaluation(std::string_view formula, double x,
                         TEvaluator evaluator = EvaluateFormula);
