#pragma once
// The keywords beyond the elementary functions: gamma, beta, the normal distribution,
// the integral functions, totient, random numbers, the special functions and F1 to F5.

#include "expr/fktint.h"

// True when `functionCode` is the code of one of these keywords.
bool IsSpecialKeyword(int functionCode);

// True for the keywords that may change the state later evaluations read: MCARLO draws from
// the random generator, and F1 to F5 run auxiliary formulas, which may do anything.
bool KeywordChangesState(int functionCode);

// Applies the keyword to its already evaluated argument; may set EvalStatus.
double ApplySpecialKeyword(int functionCode, double argument, TEvaluator& e);
