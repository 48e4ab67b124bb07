/*
 * Feeds whole formula texts to EvaluateFormula and checks two separate results: the returned value
 * and the status left in the evaluator's State. A table row carries formula, abscissa and
 * expectation, and one parameterised test runs the rows, so a new case is a new row. Auxiliary
 * formulas need their texts stored in State.AuxFormulas before the evaluation that names them,
 * which the fixture tests at the end do. A row may pair a usable number with an error status, or 0
 * with esOk, so neither result can stand in for the other.
 */
#include "expr/fktint.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct TFormulaCase {
    std::string formula;
    double x;
    double expected;
    TEvalStatus status;
    double tolerance = 0; // 0: exact
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show a failing row;
// without it the struct would be printed as raw bytes.
void PrintTo(const TFormulaCase& c, std::ostream* os) {
    *os << c.formula << " at " << c.x;
}

class SpecialFormulas : public testing::TestWithParam<TFormulaCase> {};

// Each row runs in a fresh evaluator, as the first evaluation of a run.
TEST_P(SpecialFormulas, GiveValueAndStatus) {
    TEvaluator evaluator;
    const TFormulaCase& c = GetParam();
    const double value = evaluator.EvaluateFormula(c.formula, c.x);
    // EXPECT_EQ on doubles allows no rounding, so a row without a tolerance must state exactly the
    // double that the evaluator returns.
    if (c.tolerance == 0)
        EXPECT_EQ(value, c.expected);
    else
        EXPECT_NEAR(value, c.expected, c.tolerance);
    EXPECT_EQ(evaluator.State.EvalStatus, c.status);
}

// GAMMA(43) is about 1.4e51, yet a whole formula reports it as 1e10 with esRange. BETA takes its
// second argument through the separator: BETA(2;3) is 1!*2!/4! = 1/12. In the last row the factor
// 0 removes the value of DIGAMMA(0) but not its status, so 1 comes with esRange.
INSTANTIATE_TEST_SUITE_P(
    GammaFamily, SpecialFormulas,
    testing::Values(TFormulaCase{"GAMMA(5)", 0, 24, esOk},
                    TFormulaCase{"GAMMA(0.5)", 0, 1.7724538509055159, esOk, 1e-6},
                    TFormulaCase{"GAMMA(0-0.5)", 0, -3.5449077018110318, esOk, 2e-6},
                    TFormulaCase{"GAMMA(0)", 0, 0, esRange},
                    TFormulaCase{"GAMMA(0-3)", 0, 0, esRange},
                    TFormulaCase{"GAMMA(44)", 0, 0, esRange},
                    TFormulaCase{"GAMMA(43)", 0, 1e10, esRange},
                    TFormulaCase{"GAMMA(0-4503599627370495.5)", 0, 0, esOk},
                    TFormulaCase{"BETA(2;3)", 0, 1.0 / 12, esOk, 1e-12},
                    TFormulaCase{"BETA(0;1)", 0, 0, esRange},
                    TFormulaCase{"GAMMAL(0.5)", 0, 0.5723649429247001, esOk, 3e-10},
                    TFormulaCase{"GAMMALN(0-1)", 0, 0, esRange},
                    TFormulaCase{"DIGAMMA(0)*0+1", 0, 1, esRange}));

// exp(-1250) is below the smallest double, so GAUSS(60) expects 0 and differs from a plain zero
// only by its status. Two draws in one formula advance the same random state: 1/2^32 plus
// 134775814/2^32 gives the last row.
INSTANTIATE_TEST_SUITE_P(
    Distributions, SpecialFormulas,
    testing::Values(TFormulaCase{"GAUSS(0)", 0, 1 / 2.506628274631, esOk},
                    TFormulaCase{"GAUSS(60)", 0, std::exp(-1250.0) / 2.506628274631, esRange},
                    TFormulaCase{"GSUMME(0)", 0, 0.5, esOk},
                    TFormulaCase{"GSUMME(1)", 0, 0.841, esOk, 1e-3},
                    TFormulaCase{"GSUMME(1)+GSUMME(0-1)", 0, 1, esOk, 1e-15},
                    TFormulaCase{"MCARLO(0)", 0, 2.3283064365386963e-10, esOk},
                    TFormulaCase{"MCARLO(6)", 0, 0, esOk},
                    TFormulaCase{"MCARLO(0)+MCARLO(0)", 0, 134775815 / 4294967296.0, esOk}));

// EULERPHI rounds its argument first: 9.5 becomes 10, whose totient is 4, while 9 gives 6.
INSTANTIATE_TEST_SUITE_P(IntegralsAndTotient, SpecialFormulas,
                         testing::Values(TFormulaCase{"SI(1)", 0, 0.946, esOk, 1e-3},
                                         TFormulaCase{"SI(0)", 0, 0, esDomain},
                                         TFormulaCase{"SI(50)", 0, 0, esDomain},
                                         TFormulaCase{"CI(1)", 0, 0.337, esOk, 1e-3},
                                         TFormulaCase{"EI(1)", 0, 1.90, esOk, 1e-2},
                                         TFormulaCase{"EI(40)", 0, 0, esDomain},
                                         TFormulaCase{"EULERPHI(9)", 0, 6, esOk},
                                         TFormulaCase{"EULERPHI(9.5)", 0, 4, esOk},
                                         TFormulaCase{"EULERPHI(0)", 0, 0, esSyntax},
                                         TFormulaCase{"EULERPHI(10001)", 0, 0, esSyntax}));

// The dispatcher clears a status set earlier in the same formula; Airy and Jacobi do not.
INSTANTIATE_TEST_SUITE_P(
    SpecialFunctions, SpecialFormulas,
    testing::Values(TFormulaCase{"BESS(0)", 0, 57568490574.0 / 57568490411.0, esOk},
                    TFormulaCase{"SQRT(0-1)+BESSJ1(0)", 0, 0, esOk},
                    TFormulaCase{"BESSJ1(0)+SQRT(0-1)", 0, 0, esDomain},
                    TFormulaCase{"INT(X)+DIGAMMA(1)", 0.5, -0.5772156649015329, esOk},
                    TFormulaCase{"INT(X)+AI(0)", 0.5, 0.3550280538878172, esStep},
                    TFormulaCase{"BI(30)", 0, 1e10, esOk},
                    TFormulaCase{"SN(X)", 0.7, std::sin(0.7), esOk, 1e-15},
                    TFormulaCase{"CN(X)", 0.7, std::cos(0.7), esOk, 1e-15},
                    TFormulaCase{"DN(X)", 0.7, 1, esOk}));

// In a fresh evaluator the auxiliary texts are empty, so a call yields 0 and esSyntax; the 2 in
// the last row is still added.
INSTANTIATE_TEST_SUITE_P(AuxiliaryFormulas, SpecialFormulas,
                         testing::Values(TFormulaCase{"F1(X)", 1, 0, esSyntax},
                                         TFormulaCase{"F(X)", 1, 0, esSyntax},
                                         TFormulaCase{"2+F5(X)", 1, 2, esSyntax}));

class AuxiliaryFormulas : public testing::Test {
  protected:
    TEvaluator evaluator; // fresh for every test
    void TearDown() override { evaluator.State = {}; }
};

TEST_F(AuxiliaryFormulas, NestedEvaluationOverwritesTheStatus) {
    evaluator.State.AuxFormulas[1] = "X*2";
    // The index is one less than the number in the name, so F2 runs "X*2" and gives 6. SQRT(0-1)
    // adds 0 and sets esDomain, which the nested evaluation then replaces with its own esOk.
    EXPECT_EQ(evaluator.EvaluateFormula("SQRT(0-1)+F2(3)", 0), 6);
    EXPECT_EQ(evaluator.State.EvalStatus, esOk);
}

// Formulas that name themselves or each other end after a bounded nesting depth.
TEST_F(AuxiliaryFormulas, SelfReferenceEndsAtTheNestingLimit) {
    evaluator.State.AuxFormulas[0] = "F1(X)+1";
    // Eight nested levels each add 1 to the 0 that the refused innermost call gives.
    EXPECT_EQ(evaluator.EvaluateFormula("F1(X)", 0), 8);
    EXPECT_EQ(evaluator.State.EvalStatus, esSyntax);

    evaluator.State.AuxFormulas[0] = "F2(X)";
    evaluator.State.AuxFormulas[1] = "F1(X)";
    // Neither formula adds anything on the way down, so the loop yields 0 and only the outer +5
    // remains.
    EXPECT_EQ(evaluator.EvaluateFormula("F1(X)+5", 0), 5);
    EXPECT_EQ(evaluator.State.EvalStatus, esSyntax);
    // The nesting count must be back at its start after a refused loop, or this plain evaluation
    // would suffer from the one before.
    EXPECT_EQ(evaluator.EvaluateFormula("X", 4), 4);
}

} // namespace
