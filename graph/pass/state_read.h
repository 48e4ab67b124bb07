#pragma once
// What is kept from one pass for the next is keyed by the part of the evaluator's state a
// formula reads before it writes it: the status of the last evaluation is overwritten before it
// is read, and only a formula with side effects (which nothing keeps) draws random numbers.

#include "expr/fktint.h"

inline TEvaluatorState StateRead(TEvaluatorState state) {
    state.EvalStatus = esOk;
    state.RandomState = 0;
    return state;
}
