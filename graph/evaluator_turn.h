#pragma once
// The evaluator's state is one for the whole program: whatever evaluates on behalf of the plot
// (passes, value tables) takes its turn under this lock.

#include <mutex>

std::mutex& EvaluatorTurn();
