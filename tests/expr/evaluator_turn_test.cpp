// Turns at the evaluator: a long job of many short turns lets another thread in between, a
// turn watches its cancel flag only while it is held, and it puts the state back on request.
#include "expr/evaluator_turn.h"
#include "slow_formula.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

TEST(EvaluatorTurn, ALongJobOfShortTurnsLetsAWaitingThreadIn) {
    constexpr int JobTurns = 500;
    const std::string slow = SlowFormula(254); // about a millisecond a turn
    std::atomic<int> jobDone{0};
    std::thread job([&] {
        for (int turn = 0; turn < JobTurns; ++turn) {
            const TEvaluatorTurn held;
            EvaluateFormula(slow, turn);
            ++jobDone;
        }
    });
    while (jobDone == 0)
        std::this_thread::yield();
    int doneWhenServed = 0;
    {
        const TEvaluatorTurn held;
        doneWhenServed = jobDone;
    }
    job.join();
    EXPECT_LT(doneWhenServed, JobTurns);
}

TEST(EvaluatorTurn, WatchesItsFlagWhileHeldAndRestoresTheStateOnRequest) {
    const std::string formula = SlowFormula(4000) + "+SI(X)";
    const std::atomic<bool> raised{true};
    ResetEvaluatorState();
    const double full = EvaluateFormula(formula, 0.5);
    const TEvaluatorState before = SnapshotEvaluatorState();
    {
        const TEvaluatorTurn turn(&raised);
        EXPECT_TRUE(turn.Cancelled());
        EXPECT_NE(EvaluateFormula(formula, 0.5), full);
        EvaluateFormula("0;5", 0);
        turn.RestoreState();
    }
    EXPECT_EQ(SnapshotEvaluatorState(), before);
    ResetEvaluatorState();
    EXPECT_EQ(EvaluateFormula(formula, 0.5), full);
}

// Asking whether a formula has side effects takes no turn, so it must share nothing with the
// evaluations another thread makes in its turns (the ThreadSanitizer run watches this): new
// texts are compiled, and their constants folded on trial, while the question is asked.
TEST(EvaluatorTurn, SideEffectsAreAskedWithoutATurn) {
    std::atomic<bool> jobDone{false};
    std::thread job([&] {
        for (int turn = 0; turn < 200; ++turn) {
            const TEvaluatorTurn held;
            EvaluateFormula("2*3+X*" + std::to_string(turn), turn);
        }
        jobDone = true;
    });
    for (int asked = 0; !jobDone || asked < 200; ++asked) {
        EXPECT_TRUE(FormulaHasSideEffects("2*3+X;" + std::to_string(asked)));
        EXPECT_FALSE(FormulaHasSideEffects("2*3+X*" + std::to_string(asked)));
    }
    job.join();
}

} // namespace
