#include "program_recorder.h"

#include "special_keywords.h"

#include <algorithm>

TProgramRecorder::Value TProgramRecorder::Push(const TInstruction& instruction) {
    formula.program.push_back(instruction);
    ++depth;
    formula.stackSize = std::max(formula.stackSize, depth);
    return {};
}

TProgramRecorder::Value TProgramRecorder::Replace(const TInstruction& instruction) {
    formula.program.push_back(instruction);
    return {};
}

TProgramRecorder::Value TProgramRecorder::Number(double v) {
    return Push({.opcode = TOpcode::Number, .number = v});
}

TProgramRecorder::Value TProgramRecorder::Load(TVariable variable) {
    switch (variable) {
    case TVariable::X: return Push({.opcode = TOpcode::LoadX});
    case TVariable::P: return Push({.opcode = TOpcode::LoadP});
    case TVariable::Q: return Push({.opcode = TOpcode::LoadQ});
    default: return Push({.opcode = TOpcode::LoadR});
    }
}

void TProgramRecorder::SyntaxError() {
    formula.program.push_back({.opcode = TOpcode::SyntaxError});
}

TProgramRecorder::Value TProgramRecorder::Failed() {
    SyntaxError();
    return Number(0);
}

TProgramRecorder::Value TProgramRecorder::Negate(Value) {
    return Replace({.opcode = TOpcode::Negate});
}

TProgramRecorder::Value TProgramRecorder::WholePart(Value) {
    return Replace({.opcode = TOpcode::WholePart});
}

TProgramRecorder::Value TProgramRecorder::Magnitude(Value) {
    return Replace({.opcode = TOpcode::Magnitude});
}

// A right operand that is a constant or X has no effects of its own, so reading it right
// before the operator is the same as reading it in the operator.
TProgramRecorder::Value TProgramRecorder::Operator(unsigned char op, Value, Value) {
    TInstruction& last = formula.program.back();
    --depth;
    if (last.opcode == TOpcode::Number) {
        last.opcode = TOpcode::OperatorNumber;
        last.op = op;
    } else if (last.opcode == TOpcode::LoadX) {
        last.opcode = TOpcode::OperatorX;
        last.op = op;
    } else {
        formula.program.push_back({.opcode = TOpcode::Operator, .op = op});
    }
    return {};
}

TProgramRecorder::Value TProgramRecorder::Keyword(int code, Value) {
    if (IsSpecialKeyword(code)) return Replace({.opcode = TOpcode::Special, .code = code});
    return Replace({.opcode = TOpcode::Elementary, .function = ElementaryFunction(code)});
}

void TProgramRecorder::Finish() {
    formula.program.push_back({.opcode = TOpcode::End});
}
