#pragma once
// A formula read once and recorded as a flat program of the steps the reading performs, in
// the order it performs them: running the program gives the value and every status write
// that reading the text anew would give.

#include "elementary_functions.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The program works on a stack whose top is held apart as the current value.
enum class TOpcode : std::uint8_t {
    Number,         // push the current value; the constant becomes the current value
    LoadX,          // push; X
    LoadP,          // push; ParamP as it is now
    LoadQ,          // push; ParamQ
    LoadR,          // push; ParamR
    SyntaxError,    // EvalStatus := esSyntax
    Negate,         // the current value negated
    WholePart,      // "[...]"
    Magnitude,      // "|...|"
    Elementary,     // the elementary function of the current value
    Special,        // the special keyword `code` of the current value
    Operator,       // pop the left operand; the current value is the right one
    OperatorNumber, // the current value is the left operand, the constant the right one
    OperatorX,      // the current value is the left operand, X the right one
    End,
};

struct TInstruction {
    TOpcode opcode;
    unsigned char op = 0; // operator character
    int code = 0;         // function code of a special keyword
    double number = 0;
    TElementaryFunction function = nullptr;
};

struct TCompiledFormula {
    std::vector<TInstruction> program; // ends with End
    std::size_t stackSize = 0;         // most values the program pushes at once

    // Runs the program at abscissa `x`: the formula's value before the upper limit.
    double Run(double x) const;
};

// Reads the (non-empty) text once and records its program.
TCompiledFormula CompileFormula(std::string_view text);
