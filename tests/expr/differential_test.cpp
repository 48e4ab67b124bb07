// The compiled evaluator and its jet form against the literal one: generated formulas over
// the whole language, its quirks and its malformed texts, evaluated in sequences that carry
// the module state over, must give the same bits and leave the same state.
#include "expr/fktint.h"
#include "expr/jet.h"
#include "language_formulas.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The value's bits and the whole state an evaluation leaves.
struct TOutcome {
    std::uint64_t valueBits;
    TEvaluatorState state;

    bool operator==(const TOutcome&) const = default;
};

TOutcome Evaluate(double (*evaluator)(std::string_view, double), const std::string& formula,
                  double x) {
    const double value = evaluator(formula, x);
    return {std::bit_cast<std::uint64_t>(value), SnapshotEvaluatorState()};
}

double JetValue(std::string_view formula, double x) {
    const TJetEvaluation jet = EvaluateFormulaJet(formula, x);
    EXPECT_EQ(jet.Status, EvaluatorState.EvalStatus);
    return jet.Jet.F;
}

void ExpectSame(const TOutcome& literal, const TOutcome& other, const char* name,
                const std::string& formula, double x) {
    ASSERT_EQ(literal, other) << '"' << formula << "\" at x = " << x << ": literal "
                              << std::bit_cast<double>(literal.valueBits) << ' '
                              << literal.state.EvalStatus << ", " << name << ' '
                              << std::bit_cast<double>(other.valueBits) << ' '
                              << other.state.EvalStatus;
}

// Runs the literal evaluator, then the jet form and the compiled one from the same state, and
// compares what each gives and leaves; the state then carries on into the next evaluation.
void ExpectSameOutcome(const std::string& formula, double x) {
    const TEvaluatorState before = SnapshotEvaluatorState();
    const TOutcome literal = Evaluate(EvaluateFormulaLiteral, formula, x);
    RestoreEvaluatorState(before);
    ExpectSame(literal, Evaluate(JetValue, formula, x), "jet", formula, x);
    RestoreEvaluatorState(before);
    ExpectSame(literal, Evaluate(EvaluateFormula, formula, x), "compiled", formula, x);
}

TEST(Differential, GeneratedFormulasGiveTheSameBitsAndState) {
    TFormulaGenerator generator(20261216);
    std::vector<std::string> recent;
    for (int sequence = 0; sequence < 300; ++sequence) {
        ResetEvaluatorState();
        EvaluatorState.ParamP = generator.Pick(3) - 1 + generator.Pick(4) * 0.25;
        EvaluatorState.ParamQ = generator.Pick(5) * 0.25;
        EvaluatorState.ParamR = generator.Pick(3) == 0 ? NaN : 2.5;
        EvaluatorState.RandomState = static_cast<std::uint32_t>(generator.Pick(1 << 30));
        for (auto& aux : EvaluatorState.AuxFormulas)
            aux = generator.Pick(3) == 0 ? "" : generator.Formula();
        for (int step = 0; step < 40; ++step) {
            // Repeated texts run from the cache; new ones replace older entries.
            const bool again = !recent.empty() && generator.Pick(3) == 0;
            const std::string formula = again ? recent[static_cast<std::size_t>(generator.Pick(
                                                    static_cast<int>(recent.size())))]
                                              : generator.Formula();
            if (!again) recent.push_back(formula);
            if (recent.size() > 24) recent.erase(recent.begin());
            if (generator.Pick(20) == 0) EvaluatorState.AuxFormulas[generator.Pick(5)] = formula;
            for (int i = 0; i < 3; ++i) {
                ExpectSameOutcome(formula, Abscissas[generator.Pick(Abscissas.size())]);
                if (HasFailure()) return;
            }
        }
    }
}

// Texts that exercise one rule each, at every abscissa.
TEST(Differential, QuirksGiveTheSameBitsAndState) {
    ResetEvaluatorState();
    EvaluatorState.AuxFormulas = {"X^2", "F1(X)+1", "F3(X)", "MCARLO(X);X", "F5(X)"};
    for (const auto& formula : QuirkFormulas()) {
        for (const double x : Abscissas) {
            ExpectSameOutcome(formula, x);
            if (HasFailure()) return;
        }
    }
}

} // namespace
