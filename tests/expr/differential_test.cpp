// The compiled evaluator and its jet form against the literal one: generated formulas over
// the whole language, its quirks and its malformed texts, evaluated in sequences that carry
// the evaluator's state over, must give the same bits and leave the same state.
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

// One way to evaluate a formula on an evaluator.
using TEvaluation = double (*)(TEvaluator&, std::string_view, double);

double Literal(TEvaluator& evaluator, std::string_view formula, double x) {
    return evaluator.EvaluateFormulaLiteral(formula, x);
}

double Compiled(TEvaluator& evaluator, std::string_view formula, double x) {
    return evaluator.EvaluateFormula(formula, x);
}

double JetValue(TEvaluator& evaluator, std::string_view formula, double x) {
    const TJetEvaluation jet = EvaluateFormulaJet(evaluator, formula, x);
    EXPECT_EQ(jet.Status, evaluator.State.EvalStatus);
    return jet.Jet.F;
}

TOutcome Evaluate(TEvaluator& evaluator, TEvaluation evaluation, const std::string& formula,
                  double x) {
    const double value = evaluation(evaluator, formula, x);
    return {std::bit_cast<std::uint64_t>(value), evaluator.State};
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
void ExpectSameOutcome(TEvaluator& evaluator, const std::string& formula, double x) {
    const TEvaluatorState before = evaluator.State;
    const TOutcome literal = Evaluate(evaluator, Literal, formula, x);
    evaluator.State = before;
    ExpectSame(literal, Evaluate(evaluator, JetValue, formula, x), "jet", formula, x);
    evaluator.State = before;
    ExpectSame(literal, Evaluate(evaluator, Compiled, formula, x), "compiled", formula, x);
}

TEST(Differential, GeneratedFormulasGiveTheSameBitsAndState) {
    TEvaluator evaluator;
    TFormulaGenerator generator(20261216);
    std::vector<std::string> recent;
    for (int sequence = 0; sequence < 300; ++sequence) {
        evaluator.State = {};
        evaluator.State.ParamP = generator.Pick(3) - 1 + generator.Pick(4) * 0.25;
        evaluator.State.ParamQ = generator.Pick(5) * 0.25;
        evaluator.State.ParamR = generator.Pick(3) == 0 ? NaN : 2.5;
        evaluator.State.RandomState = static_cast<std::uint32_t>(generator.Pick(1 << 30));
        for (auto& aux : evaluator.State.AuxFormulas)
            aux = generator.Pick(3) == 0 ? "" : generator.Formula();
        for (int step = 0; step < 40; ++step) {
            // Repeated texts run from the cache; new ones replace older entries.
            const bool again = !recent.empty() && generator.Pick(3) == 0;
            const std::string formula = again ? recent[static_cast<std::size_t>(generator.Pick(
                                                    static_cast<int>(recent.size())))]
                                              : generator.Formula();
            if (!again) recent.push_back(formula);
            if (recent.size() > 24) recent.erase(recent.begin());
            if (generator.Pick(20) == 0) evaluator.State.AuxFormulas[generator.Pick(5)] = formula;
            for (int i = 0; i < 3; ++i) {
                ExpectSameOutcome(evaluator, formula, Abscissas[generator.Pick(Abscissas.size())]);
                if (HasFailure()) return;
            }
        }
    }
}

// Texts that exercise one rule each, at every abscissa.
TEST(Differential, QuirksGiveTheSameBitsAndState) {
    TEvaluator evaluator;
    evaluator.State.AuxFormulas = {"X^2", "F1(X)+1", "F3(X)", "MCARLO(X);X", "F5(X)"};
    for (const auto& formula : QuirkFormulas()) {
        for (const double x : Abscissas) {
            ExpectSameOutcome(evaluator, formula, x);
            if (HasFailure()) return;
        }
    }
}

} // namespace
