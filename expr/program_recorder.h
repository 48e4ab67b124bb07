#pragma once
// The back end of the parser that records each step as an instruction instead of computing
// it. Values are implicit: each one is the current value of the program when it is made.
// Steps whose result the text alone decides are computed while recording.

#include "compiled_formula.h"
#include "eval_context.h"

#include <cstddef>

class TProgramRecorder {
  public:
    // Where the instructions that make a value begin in the program.
    struct Value {
        std::size_t begin = 0;
    };

    explicit TProgramRecorder(TCompiledFormula& formula) : formula(formula) {}

    Value Number(double v);
    Value Load(TVariable variable);
    void SyntaxError();
    Value Failed();
    Value Negate(Value v);
    Value WholePart(Value v);
    Value Magnitude(Value v);
    Value Operator(unsigned char op, Value left, Value right);
    Value Keyword(int code, Value argument);

    // Appends End once the whole text is read.
    void Finish();

  private:
    Value Push(const TInstruction& instruction);  // one that makes a new value
    void Append(const TInstruction& instruction); // one that changes the current value

    // The value, whose instructions end before `end`, is made by one instruction of `opcode`.
    bool IsLeaf(Value v, std::size_t end, TOpcode opcode) const;
    // Records `op` as one instruction when an operand is a constant or X (the left one only
    // for + - * /); false when neither is so.
    bool FuseOperand(unsigned char op, Value left, Value right);
    // Makes the last instruction load X itself when `operand`, which it works on, is X alone.
    void FuseWithLoadedX(Value operand);

    TCompiledFormula& formula;
    std::size_t depth = 0;
};
