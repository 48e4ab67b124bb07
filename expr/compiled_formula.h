#pragma once
// A formula read once and recorded as a flat program of the steps the reading performs, in
// the order it performs them (the rule that holds it to the literal reading is in fktint.h).

#include "elementary_functions.h"
#include "operators.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The program works on a stack whose top is held apart as the current value.
enum class TOpcode : std::uint8_t {
    Number,      // push the current value; the constant becomes the current value
    LoadX,       // push; X
    LoadP,       // push; ParamP as it is now
    LoadQ,       // push; ParamQ
    LoadR,       // push; ParamR
    SyntaxError, // EvalStatus = esSyntax
    Negate,      // the current value negated
    WholePart,   // "[...]"
    Magnitude,   // "|...|"
    Elementary,  // the elementary function of the current value
    Special,     // the special keyword `code` of the current value
    // Binary operators in three forms: the left operand popped and the current value as the
    // right one; the current value and the constant; the current value and X. The four
    // commonest operators have their own instructions, the rest call `apply`.
    Add,
    AddNumber,
    AddX,
    Subtract,
    SubtractNumber,
    SubtractX,
    Multiply,
    MultiplyNumber,
    MultiplyX,
    Divide,
    DivideNumber,
    DivideX,
    Operator,
    OperatorNumber,
    OperatorX,
    // '-' and '/' with the constant or X as the left operand and the current value as the
    // right one.
    NumberMinus,
    XMinus,
    NumberOver,
    XOver,
    PowerBySmallWhole, // '^' with a constant exponent 0 to 4 in `code`
    // push; X with the constant, X with X, or the elementary function of X: the commonest
    // operands made and used in one step.
    XPlusNumber,
    XMinusNumber,
    XTimesNumber,
    XOverNumber,
    XTimesX,
    ElementaryOfX,
    End,
};

struct TInstruction {
    TOpcode opcode;
    int code = 0; // function code of a special keyword, or a small exponent
    double number = 0;
    TElementaryFunction function = nullptr;
    TOperatorFunction apply = nullptr;
};

struct TCompiledFormula {
    std::vector<TInstruction> program; // ends with End
    std::size_t stackSize = 0;         // most values the program pushes at once
};

// Reads the (non-empty) text once and records its program.
TCompiledFormula CompileFormula(std::string_view text);

// Runs the program at abscissa `x`: the formula's value before the upper limit.
double RunProgram(const TCompiledFormula& formula, double x, TEvaluator& evaluator);
