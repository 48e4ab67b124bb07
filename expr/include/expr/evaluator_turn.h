#pragma once
// The evaluator's state, its cancel flag and its compiled formulas are one for the whole
// program, so whatever evaluates on a thread of its own (a drawing pass, a value table) does so
// in a turn. Turns are given in the order they are asked for: a long job that takes many short
// turns lets a waiting pass in between. A thread holds at most one turn at a time.

#include "expr/fktint.h"

#include <atomic>

class TEvaluatorTurn {
  public:
    // Waits for the turn. While it is held, raising `cancel` (from any thread) cuts the
    // evaluations of this thread short; null watches nothing.
    explicit TEvaluatorTurn(const std::atomic<bool>* cancel = nullptr);
    // Ends the turn; the state stays as the evaluations left it unless RestoreState was called.
    ~TEvaluatorTurn();
    TEvaluatorTurn(const TEvaluatorTurn&) = delete;
    TEvaluatorTurn& operator=(const TEvaluatorTurn&) = delete;

    // Puts the state back as the turn found it, so that an unfinished or trial job leaves no
    // trace.
    void RestoreState() const;
    // The state as the turn found it.
    const TEvaluatorState& FoundState() const { return found_; }
    bool Cancelled() const;

  private:
    const std::atomic<bool>* cancel_;
    TEvaluatorState found_;
};
