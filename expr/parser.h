#pragma once
// The recursive-descent parser: it reads the formula once from left to right, grouping
// operators by precedence with equal precedences from the left, and hands each step to a
// back end in the order of reading. What a formula does depends on its text alone, so one
// back end computes the value at once, another records the steps as a program and a third
// keeps what the reading meets for the diagnosis.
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
// and, only if it reads the text for its faults instead of computing:
//   Notice(TReadingEvent)      what the reading meets, in the order it meets it

#include "eval_context.h"

#include <cstddef>
#include <cstdint>

// A place of the normalised text where reading may go wrong, or where it did.
struct TReadingEvent {
    enum TKind : std::uint8_t {
        Numeral,     // a number from `at` up to `end`
        KConstant,   // a K at `at` and the character after it that selects the constant
        KeywordName, // a function name that selects a keyword, from `at` up to `end` ("(" read)
        UnknownName, // one that selects none (esSyntax)
        NoOperand,   // no operand begins at `at`, perhaps the end of the text (esSyntax)
        NoOperator,  // the character at `at` follows an operand and is no operator (esSyntax)
        Closer,      // the character at `at` ended an operand with `depth` brackets open
        TextEnd,     // an operator could follow at `at`, the last character or beyond: none is read
        TooDeep,     // the bracket or function at `at` is nested too deep: the text ends there
    };
    TKind kind;
    std::ptrdiff_t at; // 1-based
    std::ptrdiff_t end = 0;
    int depth = 0; // brackets and functions open, at Closer and TextEnd
};

// True for a character that begins an operand (after an optional minus): a number, constant,
// variable, bracket or function name.
bool StartsOperand(int c);

// An operand, then any number of (operator, operand) pairs, up to a closing bracket or the end.
template <class Backend>
typename Backend::Value ParseExpression(TEvalContext& context, Backend& backend);
