// Evaluators are objects: each carries its own state, compiled formulas and cancel flag, so
// evaluators on different threads share nothing (the ThreadSanitizer run watches this), a copy
// goes on from where its original stood, and a raised flag cuts short only the evaluator that
// watches it.
#include "expr/fktint.h"
#include "expr/jet.h"
#include "slow_formula.h"

#include <atomic>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// P and the random numbers carry over from one evaluation to the next, and F1 runs a formula
// of its own: what one evaluator gives in a row depends on everything it did before.
const std::vector<std::string> Sequence = {"MCARLO(0)+X;P+1", "P*F1(X)", "MCARLO(X*100)+SIN(X)",
                                           "F1(X)+X~3;MCARLO(0)", "P+Q+R"};

// The bits of the values and of the jets' slopes, NaN included.
std::vector<std::uint64_t> RunSequence(TEvaluator& evaluator, int rounds) {
    std::vector<std::uint64_t> values;
    for (int round = 0; round < rounds; ++round)
        for (const std::string& formula : Sequence) {
            const double value = evaluator.EvaluateFormula(formula, round * 0.25);
            const TJet jet = EvaluateFormulaJet(evaluator, formula, round * 0.5).Jet;
            values.push_back(std::bit_cast<std::uint64_t>(value));
            values.push_back(std::bit_cast<std::uint64_t>(jet.D1));
        }
    return values;
}

TEvaluator Started() {
    TEvaluator evaluator;
    evaluator.State.AuxFormulas[0] = "X^2;MCARLO(0)";
    evaluator.State.ParamQ = 0.5;
    return evaluator;
}

TEST(Evaluators, OnTwoThreadsGiveWhatEachGivesAlone) {
    TEvaluator alone = Started();
    const std::vector<std::uint64_t> expected = RunSequence(alone, 200);
    std::vector<std::uint64_t> first;
    std::vector<std::uint64_t> second;
    std::thread other([&] {
        TEvaluator evaluator = Started();
        second = RunSequence(evaluator, 200);
    });
    TEvaluator evaluator = Started();
    first = RunSequence(evaluator, 200);
    other.join();
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
    EXPECT_EQ(evaluator.State, alone.State);
}

TEST(Evaluators, ACopyGoesOnFromWhereItsOriginalStood) {
    TEvaluator original = Started();
    RunSequence(original, 3);
    TEvaluator copy = original;
    EXPECT_EQ(copy.State, original.State);
    const std::vector<std::uint64_t> fromCopy = RunSequence(copy, 5);
    EXPECT_EQ(RunSequence(original, 5), fromCopy);
    copy.State.AuxFormulas[0] = "X";
    EXPECT_EQ(original.State.AuxFormulas[0], "X^2;MCARLO(0)") << "the copy is a copy";
    TEvaluator assigned;
    assigned = original;
    EXPECT_EQ(RunSequence(assigned, 2), RunSequence(original, 2));
}

TEST(Evaluators, ARaisedFlagCutsShortOnlyTheEvaluatorThatWatchesIt) {
    const std::string formula = SlowFormula(4000) + "+SI(X)";
    const std::atomic<bool> raised{true};
    TEvaluator watching;
    TEvaluator other;
    const double full = other.EvaluateFormula(formula, 0.5);
    watching.WatchCancelFlag(&raised);
    EXPECT_TRUE(watching.Cancelled());
    EXPECT_NE(watching.EvaluateFormula(formula, 0.5), full);
    EXPECT_EQ(other.EvaluateFormula(formula, 0.5), full);
    watching.WatchCancelFlag(nullptr);
    watching.State = {};
    EXPECT_EQ(watching.EvaluateFormula(formula, 0.5), full);
    EXPECT_FALSE(TEvaluator(watching).Cancelled()) << "a copy watches no flag";
}

// Asking whether a formula has side effects touches no evaluator: new texts are compiled, and
// their constants folded on trial, while another thread evaluates.
TEST(Evaluators, SideEffectsAreAskedWhileAnotherThreadEvaluates) {
    std::atomic<bool> jobDone{false};
    std::thread job([&] {
        TEvaluator evaluator;
        for (int step = 0; step < 200; ++step)
            evaluator.EvaluateFormula("2*3+X*" + std::to_string(step), step);
        jobDone = true;
    });
    for (int asked = 0; !jobDone || asked < 200; ++asked) {
        EXPECT_TRUE(FormulaHasSideEffects("2*3+X;" + std::to_string(asked)));
        EXPECT_FALSE(FormulaHasSideEffects("2*3+X*" + std::to_string(asked)));
    }
    job.join();
}

} // namespace
