#pragma once
// The back end of the parser that records each step as an instruction instead of computing
// it. Values are implicit: each one is the current value of the program when it is made.

#include "compiled_formula.h"
#include "eval_context.h"

#include <cstddef>

class TProgramRecorder {
  public:
    struct Value {};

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
    Value Push(const TInstruction& instruction);    // one that makes a new value
    Value Replace(const TInstruction& instruction); // one that changes the current value

    TCompiledFormula& formula;
    std::size_t depth = 0;
};
