#pragma once
// The recursive-descent parser: it reads the formula once from left to right, grouping
// operators by precedence with equal precedences from the left, and hands each step to a
// back end in the order of reading. What a formula does depends on its text alone, so one
// back end computes the value at once and another records the steps as a program.
//
// A back end provides:
//   Value                      the result of a part of the formula
//   Number(double)             a number or a constant
//   Load(TVariable)            X or a parameter, as it is at this point
//   SyntaxError()              EvalStatus = esSyntax; reading goes on
//   Failed()                   EvalStatus = esSyntax; the part is 0
//   Negate(v), WholePart(v), Magnitude(v)
//   Operator(op, left, right)  ApplyOperator
//   Keyword(code, argument)    the keyword applied to its argument

#include "eval_context.h"

// An operand, then any number of (operator, operand) pairs, up to a closing bracket or the end.
template <class Backend>
typename Backend::Value ParseExpression(TEvalContext& context, Backend& backend);
