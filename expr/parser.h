#pragma once
// The recursive-descent parser: it computes while it reads, grouping operators by precedence
// with equal precedences from the left.

#include "eval_context.h"

// An operand, then any number of (operator, operand) pairs, up to a closing bracket or the end.
double ParseExpression(TEvalContext& context);

// An optional unary minus and a factor, then the operators that bind tighter than the level.
double ParseOperand(TEvalContext& context);

// Applies the lookahead operator and all that follow at its precedence to `left`.
double ApplyOperatorLevel(TEvalContext& context, double left);

// A number, constant, variable, bracketed expression or function application.
double ParseFactor(TEvalContext& context);
