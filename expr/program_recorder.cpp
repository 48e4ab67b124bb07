#include "program_recorder.h"

#include "eval_context.h"
#include "special_keywords.h"

#include <algorithm>
#include <cmath>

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

namespace {

// The first of the three instructions of the operator.
TOpcode OperatorFamily(unsigned char op) {
    switch (op) {
    case '+': return TOpcode::Add;
    case '-': return TOpcode::Subtract;
    case '*':
    case MiddleDot: return TOpcode::Multiply;
    case '/': return TOpcode::Divide;
    default: return TOpcode::Operator;
    }
}

bool IsSmallWhole(double v) {
    return v >= 0 && v <= 4 && v == std::trunc(v);
}

TOpcode WithRightOperand(TOpcode family, TOpcode right) {
    const int offset = right == TOpcode::Number ? 1 : (right == TOpcode::LoadX ? 2 : 0);
    return static_cast<TOpcode>(static_cast<int>(family) + offset);
}

} // namespace

// A right operand that is a constant or X has no effects of its own, so reading it right
// before the operator is the same as reading it in the operator.
TProgramRecorder::Value TProgramRecorder::Operator(unsigned char op, Value, Value) {
    --depth;
    const TOpcode family = OperatorFamily(op);
    const TOperatorFunction apply = family == TOpcode::Operator ? OperatorFunction(op) : nullptr;
    TInstruction& last = formula.program.back();
    if (op == '^' && last.opcode == TOpcode::Number && IsSmallWhole(last.number)) {
        last.opcode = TOpcode::PowerBySmallWhole;
        last.code = static_cast<int>(last.number);
    } else if (last.opcode == TOpcode::Number || last.opcode == TOpcode::LoadX) {
        last.opcode = WithRightOperand(family, last.opcode);
        last.apply = apply;
    } else {
        formula.program.push_back({.opcode = family, .apply = apply});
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
