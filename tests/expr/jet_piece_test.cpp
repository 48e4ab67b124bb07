// The piece keys of the jet evaluation: equal within a smooth stretch of the formula,
// different across its kinks, poles, jumps and switches; and what else the jet reports.
#include "expr/fktint.h"
#include "expr/jet.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

// The keys at a and b are compared with each other. samePiece says whether they must be equal, so
// no case pins the number a key has.
struct TPieceCase {
    std::string formula;
    double a;
    double b;
    bool samePiece;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TPieceCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const TPieceCase& c, std::ostream* os) {
    *os << '"' << c.formula << "\" at " << c.a << " and " << c.b;
}

// Each call has its own evaluator, so nothing the evaluation at a leaves in the state can reach
// the one at b. The status is dropped, so a case is judged by its keys alone.
std::uint64_t PieceAt(const std::string& formula, double x) {
    TEvaluator evaluator;
    return EvaluateFormulaJet(evaluator, formula, x).Piece;
}

class JetPieces : public testing::TestWithParam<TPieceCase> {};

TEST_P(JetPieces, TellSmoothStretchesFromBreaks) {
    const TPieceCase& c = GetParam();
    // One body serves both suites: equality of the keys is itself a bool, compared with the
    // expected one. A failure therefore shows two bools, and the formula comes from PrintTo.
    EXPECT_EQ(PieceAt(c.formula, c.a) == PieceAt(c.formula, c.b), c.samePiece);
}

// Some pairs share their formula with a pair in the suite of breaks and fix the place of the break
// together. X%2 keeps its key from 0.6 to 1.4, which both round to 1, and changes it from 1.4 to
// 1.6, across 1.5.
INSTANTIATE_TEST_SUITE_P(
    SmoothStretches, JetPieces,
    testing::Values(TPieceCase{"X*X*X-X", -3, 5, true}, TPieceCase{"X^2", -1, 1, true},
                    TPieceCase{"X^5", -1, 1, true}, TPieceCase{"SIN(X)+EXP(X)", -20, 30, true},
                    TPieceCase{"ABS(X)", 0.5, 1.5, true}, TPieceCase{"|X-1|", -2, 0.5, true},
                    TPieceCase{"TAN(X)", 1.0, 1.2, true}, TPieceCase{"1/X", 1, 2, true},
                    TPieceCase{"INT(X)", 1.2, 1.7, true}, TPieceCase{"[X]", -1.7, -1.2, true},
                    TPieceCase{"FRAC(X)", 2.1, 2.9, true}, TPieceCase{"X<1", 0.5, 0.8, true},
                    TPieceCase{"SGN(X)", -1, -2, true}, TPieceCase{"SZ(X)", 0.5, 2.5, true},
                    TPieceCase{"EXP(X)", -50, 50, true}, TPieceCase{"ARCCOT(X)", 0.5, 5, true},
                    TPieceCase{"X~3", 2, 7, true}, TPieceCase{"X%2", 0.6, 1.4, true},
                    TPieceCase{"GAMMA(X)", 1.5, 2.5, true},
                    TPieceCase{"GAMMA(X)", 2.5, 5.5, true}));

// The abscissas lie on either side of a break and not on it: 1.5 and 1.7 enclose pi/2 for TAN, 99
// and 101 enclose 100 for EXP. TAN at 0.2 and 0.2 + 2 pi has the same value and slope, but two
// poles lie between, so the key must tell the branches apart and not just the sign.
INSTANTIATE_TEST_SUITE_P(
    Breaks, JetPieces,
    testing::Values(TPieceCase{"ABS(X)", -0.5, 0.5, false}, TPieceCase{"|X-1|", 0.5, 1.5, false},
                    TPieceCase{"TAN(X)", 1.5, 1.7, false},
                    TPieceCase{"TAN(X)", 0.2, 0.2 + 2 * 3.141592653589793, false},
                    TPieceCase{"TANW(X)", 80, 100, false}, TPieceCase{"COT(X)", -0.1, 0.1, false},
                    TPieceCase{"SEC(X)", 1.5, 1.7, false}, TPieceCase{"CSC(X)", 3.1, 3.2, false},
                    TPieceCase{"1/X", -1, 1, false}, TPieceCase{"2/(X-3)", 2.9, 3.1, false},
                    TPieceCase{"X^(0-1)", -1, 1, false}, TPieceCase{"INT(X)", 1.7, 2.2, false},
                    TPieceCase{"[X]", -0.5, 0.5, false}, TPieceCase{"FRAC(X)", 2.9, 3.1, false},
                    TPieceCase{"X<1", 0.5, 1.5, false}, TPieceCase{"X>1", 0.5, 1.5, false},
                    TPieceCase{"SGN(X)", -1, 1, false}, TPieceCase{"HEAVISIDE(X)", -1, 1, false},
                    TPieceCase{"SZ(X)", 3, 3.3, false}, TPieceCase{"EXP(X)", 99, 101, false},
                    TPieceCase{"SINH(X)", 49, 51, false}, TPieceCase{"TIME(X)", 23, 25, false},
                    TPieceCase{"ARCCOT(X)", -0.5, 0.5, false},
                    TPieceCase{"ARCTANW(X)", -0.5, 0.5, false},
                    TPieceCase{"ARCSINW(X)", -0.5, 0.5, false},
                    TPieceCase{"ARCSEC(X)", -2, 2, false}, TPieceCase{"W3(X)", -1, 1, false},
                    TPieceCase{"X%2", 1.4, 1.6, false}, TPieceCase{"X~(X-3)", 4.5, 5.5, false},
                    TPieceCase{"LN(X)", -1, 1, false}, TPieceCase{"GAMMA(X)", -0.5, 0.5, false},
                    TPieceCase{"GAMMA(X)", -1.5, -0.5, false}));

TEST(JetEvaluation, EmptyTextIsASyntaxErrorLikeThePlainEvaluation) {
    TEvaluator evaluator;
    const TJetEvaluation jet = EvaluateFormulaJet(evaluator, "", 1);
    EXPECT_EQ(jet.Status, esSyntax);
    // The value is 0 beside the error, so only the status tells this from a formula that is really
    // 0.
    EXPECT_EQ(jet.Jet.F, 0);
}

TEST(JetEvaluation, ValueAboveTheLimitIsHeldThereWithoutSlope) {
    TEvaluator evaluator;
    const TJetEvaluation jet = EvaluateFormulaJet(evaluator, "X*X", 2e5);
    // X*X is 4e10 here, above ValueLimit.
    EXPECT_EQ(jet.Status, esRange);
    EXPECT_EQ(jet.Jet.F, ValueLimit);
    // The unheld slope would be 4e5. The held value is constant, so its slope has to be 0.
    EXPECT_EQ(jet.Jet.D1, 0);
}

TEST(JetEvaluation, RandomNumbersDeclineAndAdvanceTheGeneratorAsThePlainEvaluation) {
    TEvaluator evaluator;
    const double plain = evaluator.EvaluateFormula("X+MCARLO(0)", 1);
    const std::uint32_t drawn = evaluator.State.RandomState;
    // Both evaluations must start from the same generator state. Without this reset the jet would
    // go on from where the plain evaluation stopped, and drawn has to be read before it.
    evaluator.State = {};
    const TJetEvaluation jet = EvaluateFormulaJet(evaluator, "X+MCARLO(0)", 1);
    EXPECT_TRUE(jet.Declined);
    // Comparing bits also tells 0 from -0 and shows a difference in the last place.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(jet.Jet.F), std::bit_cast<std::uint64_t>(plain));
    EXPECT_EQ(evaluator.State.RandomState, drawn);
    // The same evaluator has just declined a formula, so this also shows that Declined does not
    // carry over to the next one.
    EXPECT_FALSE(EvaluateFormulaJet(evaluator, "X", 1).Declined);
}

// P starts as a constant, then follows ';' across evaluations like ParamP itself.
TEST(JetEvaluation, ParameterStartsConstantAndFollowsTheSemicolon) {
    TEvaluator evaluator;
    evaluator.State.ParamP = 2;
    const TJetEvaluation constant = EvaluateFormulaJet(evaluator, "X*P", 3);
    // With P held at 2 the slope of X*P is 2.
    EXPECT_EQ(constant.Jet.D1, 2);
    const TJetEvaluation set = EvaluateFormulaJet(evaluator, "(0;X*X)+P", 3);
    // At 3 the semicolon sets P to X*X with its slope 2*3 = 6. The bracket itself adds no slope,
    // so all 6 come through P.
    EXPECT_EQ(set.Jet.D1, 6);
    // The 9 is X*X at 3. It replaces the 2 set above and stays in the state for the next
    // evaluation.
    EXPECT_EQ(evaluator.State.ParamP, 9);
}

} // namespace
