// Whether a formula has side effects, as the evaluator reads it. One without must be a function
// of x: evaluated after other abscissas it gives the bits and leaves the state of an evaluation
// from where they started, so that a drawing pass may use its values again.
#include "expr/fktint.h"
#include "language_formulas.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(FormulaSideEffects, EveryWayToSetPDrawOrRunAnAuxiliaryFormula) {
    const struct {
        const char* text;
        bool sideEffects;
    } cases[] = {
        {"X*SIN(X+1)", false}, {"EXP(0-X^2)", false}, {"", false},        {"  ", false},
        {"P*X", false},        {"GAMMA(X)", false},   {"M(X)", false},    {"LO(X)", false},
        {"ARCCOS(X)", false},  {"FRAC(X)", false},    {"M\tC(6)", false}, {"LO(X;5)+P", false},
        {"X)+F1(X)", false},   {"LOG(X;2)", true},    {"X;1", true},      {"P;P", true},
        {"MCARLO(6)", true},   {"MC(6)", true},       {"MCA(X)+1", true}, {"M C(6)", true},
        {"F1(X)", true},       {"F(X)", true},        {"X+F5(X)", true},  {"X*F", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormulaHasSideEffects(c.text), c.sideEffects);
    }
}

// The value's bits and the whole state an evaluation leaves.
struct TOutcome {
    std::uint64_t valueBits;
    TEvaluatorState state;

    bool operator==(const TOutcome&) const = default;
};

TOutcome Evaluate(TEvaluator& evaluator, const std::string& formula, double x) {
    const double value = evaluator.EvaluateFormula(formula, x);
    return {std::bit_cast<std::uint64_t>(value), evaluator.State};
}

TOutcome EvaluateFrom(const TEvaluatorState& start, const std::string& formula, double x) {
    TEvaluator evaluator(start);
    return Evaluate(evaluator, formula, x);
}

// f at x1, x2 and x1 again in order from `start`, against each abscissa evaluated from `start`.
void ExpectValuesReusable(const std::string& formula, const TEvaluatorState& start, double x1,
                          double x2) {
    const TOutcome fresh1 = EvaluateFrom(start, formula, x1);
    const TOutcome fresh2 = EvaluateFrom(start, formula, x2);
    TEvaluator evaluator(start);
    Evaluate(evaluator, formula, x1);
    EXPECT_EQ(Evaluate(evaluator, formula, x2), fresh2)
        << '"' << formula << "\" at " << x2 << " after " << x1;
    EXPECT_EQ(Evaluate(evaluator, formula, x1), fresh1)
        << '"' << formula << "\" at " << x1 << " again";
}

// The state an evaluation starts from: parameters of every kind, and auxiliary formulas that
// have side effects of their own, so that a formula running one could not pass unnoticed.
TEvaluatorState StartState() {
    TEvaluatorState state;
    state.EvalStatus = esDomain;
    state.ParamP = 0.5;
    state.ParamQ = 0.25;
    state.ParamR = NaN;
    state.RandomState = 20261216;
    state.AuxFormulas = {"X;X", "MCARLO(X)", "F1(X)+P", "0;P+1", ""};
    return state;
}

// The formulas without side effects, each evaluated from `start` in order at pairs of
// abscissas `pick` chooses.
template <class Pick>
int ExpectReusableWithout(const std::vector<std::string>& formulas, const Pick& pick) {
    const TEvaluatorState start = StartState();
    int without = 0;
    for (const auto& formula : formulas) {
        if (FormulaHasSideEffects(formula)) continue;
        ++without;
        for (int pair = 0; pair < 3; ++pair)
            ExpectValuesReusable(formula, start, pick(), pick());
    }
    return without;
}

TEST(FormulaSideEffects, AFormulaWithoutGivesTheSameBitsAndStateInAnyOrder) {
    std::vector<std::string> formulas = QuirkFormulas();
    formulas.insert(formulas.end(), {"X*SIN(X+1)", "LO(X;5)+P", "X)+F1(X)", "M\tC(6)", "FRAC(X)",
                                     "P*Q+R", "SN(X)+BETA(X)", "X~3+INT(X)^2"});
    std::size_t next = 0;
    const int without = ExpectReusableWithout(formulas, [&next] {
        next = (next + 5) % Abscissas.size();
        return Abscissas[next];
    });
    EXPECT_GT(without, 0);
}

TEST(FormulaSideEffects, AGeneratedFormulaWithoutGivesTheSameBitsAndStateInAnyOrder) {
    TFormulaGenerator generator(20240611);
    std::vector<std::string> formulas(3000);
    for (auto& formula : formulas)
        formula = generator.Formula();
    const int without = ExpectReusableWithout(formulas, [&generator] {
        return Abscissas[static_cast<std::size_t>(
            generator.Pick(static_cast<int>(Abscissas.size())))];
    });
    EXPECT_GT(without, 0);
}

} // namespace
