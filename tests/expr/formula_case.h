#pragma once
// One row of a formula table: the formula, the abscissa, the value and status it must give.

#include "expr/fktint.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

struct FormulaCase {
    std::string formula;
    double x;
    double expected;
    TEvalStatus status;
    double tolerance = 0; // 0: the value must match to the last bit
};

inline void PrintTo(const FormulaCase& c, std::ostream* os) {
    *os << '"' << c.formula.substr(0, 60) << "\" at x = " << c.x;
}

// Evaluates in a fresh evaluator and compares value and status.
inline void ExpectFormula(const FormulaCase& c) {
    TEvaluator evaluator;
    const double value = evaluator.EvaluateFormula(c.formula, c.x);
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(value)) << value;
    } else if (c.tolerance == 0) {
        EXPECT_EQ(value, c.expected);
    } else {
        EXPECT_NEAR(value, c.expected, c.tolerance);
    }
    EXPECT_EQ(evaluator.State.EvalStatus, c.status);
}

class FormulaTable : public testing::TestWithParam<FormulaCase> {};
