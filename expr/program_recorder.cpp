#include "program_recorder.h"

#include "eval_context.h"
#include "expr/fktint.h"
#include "nonelementary_keywords.h"
#include "portable/portable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>

namespace {

// Runs `step` on constants while recording, on an evaluator of its own. Its result may stand
// for the step only when the step neither reads nor writes the evaluator's state: tried from each
// status, it leaves the state as it found it and gives the same bits every time.
template <class Step>
bool ComputeAhead(Step step, double& result) {
    TEvaluator trial;
    std::optional<std::uint64_t> firstBits;
    bool untouched = true;
    for (const TEvalStatus status : {esOk, esSyntax, esDomain, esStep, esRange}) {
        trial.State.EvalStatus = status;
        const TEvaluatorState before = trial.State;
        result = step(trial);
        const auto bits = portable::bit_cast<std::uint64_t>(result);
        untouched = untouched && trial.State == before && firstBits.value_or(bits) == bits;
        firstBits = bits;
    }
    return untouched;
}

// Operators that read nothing but their operands; '^', '\' and '~' read EvalStatus, and ';'
// writes ParamP.
bool DependsOnOperandsOnly(unsigned char op) {
    return op != '^' && op != '\\' && op != '~' && !OperatorChangesState(op);
}

// The instruction that applies `op` to a left operand that is a constant or X and to the
// current value; End where there is none.
TOpcode WithLeftOperand(unsigned char op, TOpcode operand) {
    const bool isNumber = operand == TOpcode::Number;
    switch (op) {
    case '+': return isNumber ? TOpcode::AddNumber : TOpcode::AddX;
    case '*':
    case MiddleDot: return isNumber ? TOpcode::MultiplyNumber : TOpcode::MultiplyX;
    case '-': return isNumber ? TOpcode::NumberMinus : TOpcode::XMinus;
    case '/': return isNumber ? TOpcode::NumberOver : TOpcode::XOver;
    default: return TOpcode::End;
    }
}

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

TOpcode WithOperand(TOpcode family, TOpcode operand) {
    const int offset = operand == TOpcode::Number ? 1 : (operand == TOpcode::LoadX ? 2 : 0);
    return static_cast<TOpcode>(static_cast<int>(family) + offset);
}

// The instruction that pushes, loads X and does what `step` does to the current value; End
// where there is none.
TOpcode AppliedToX(TOpcode step) {
    switch (step) {
    case TOpcode::AddNumber: return TOpcode::XPlusNumber;
    case TOpcode::SubtractNumber: return TOpcode::XMinusNumber;
    case TOpcode::MultiplyNumber: return TOpcode::XTimesNumber;
    case TOpcode::DivideNumber: return TOpcode::XOverNumber;
    case TOpcode::MultiplyX: return TOpcode::XTimesX;
    case TOpcode::Elementary: return TOpcode::ElementaryOfX;
    default: return TOpcode::End;
    }
}

} // namespace

TProgramRecorder::Value TProgramRecorder::Push(const TInstruction& instruction) {
    const Value made{formula.program.size()};
    formula.program.push_back(instruction);
    ++depth;
    formula.stackSize = std::max(formula.stackSize, depth);
    return made;
}

void TProgramRecorder::Append(const TInstruction& instruction) {
    formula.program.push_back(instruction);
}

void TProgramRecorder::FuseWithLoadedX(Value operand) {
    auto& program = formula.program;
    const TOpcode fused = AppliedToX(program.back().opcode);
    if (fused == TOpcode::End || !IsLeaf(operand, program.size() - 1, TOpcode::LoadX)) return;
    program[operand.begin] = program.back();
    program[operand.begin].opcode = fused;
    program.pop_back();
}

bool TProgramRecorder::IsLeaf(Value v, std::size_t end, TOpcode opcode) const {
    return v.begin + 1 == end && formula.program[v.begin].opcode == opcode;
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
    Append({.opcode = TOpcode::SyntaxError});
}

TProgramRecorder::Value TProgramRecorder::Failed() {
    const Value made{formula.program.size()};
    SyntaxError();
    Number(0);
    return made;
}

TProgramRecorder::Value TProgramRecorder::Negate(Value v) {
    Append({.opcode = TOpcode::Negate});
    return v;
}

TProgramRecorder::Value TProgramRecorder::WholePart(Value v) {
    Append({.opcode = TOpcode::WholePart});
    return v;
}

TProgramRecorder::Value TProgramRecorder::Magnitude(Value v) {
    Append({.opcode = TOpcode::Magnitude});
    return v;
}

// A constant or X has no effects of its own, so reading it right before the operator is the
// same as reading it in the operator, for a left operand of + - * / as well.
bool TProgramRecorder::FuseOperand(unsigned char op, Value left, Value right) {
    const TOpcode family = OperatorFamily(op);
    const TOperatorFunction apply = family == TOpcode::Operator ? OperatorFunction(op) : nullptr;
    const std::size_t end = formula.program.size();
    for (const TOpcode operand : {TOpcode::Number, TOpcode::LoadX}) {
        if (IsLeaf(right, end, operand)) {
            TInstruction& last = formula.program.back();
            last.opcode = WithOperand(family, operand);
            last.apply = apply;
            FuseWithLoadedX(left);
            return true;
        }
        const TOpcode leftForm = WithLeftOperand(op, operand);
        if (leftForm != TOpcode::End && IsLeaf(left, right.begin, operand)) {
            TInstruction moved = formula.program[left.begin];
            formula.program.erase(
                std::next(formula.program.begin(), static_cast<std::ptrdiff_t>(left.begin)));
            moved.opcode = leftForm;
            formula.program.push_back(moved);
            FuseWithLoadedX(left); // the right operand now begins where the left one did
            return true;
        }
    }
    return false;
}

TProgramRecorder::Value TProgramRecorder::Operator(unsigned char op, Value left, Value right) {
    --depth;
    auto& program = formula.program;
    const bool constants = IsLeaf(left, right.begin, TOpcode::Number) &&
                           IsLeaf(right, program.size(), TOpcode::Number);
    double folded = 0;
    if (constants && DependsOnOperandsOnly(op) &&
        ComputeAhead(
            [&](TEvaluator& trial) {
                return ApplyOperator(op, program[left.begin].number, program[right.begin].number,
                                     trial);
            },
            folded)) {
        program.pop_back();
        program.back().number = folded;
        return left;
    }
    if (op == '^' && IsLeaf(right, program.size(), TOpcode::Number) &&
        IsSmallWhole(program.back().number)) {
        const int exponent = static_cast<int>(program.back().number);
        program.back() = {.opcode = TOpcode::PowerBySmallWhole, .code = exponent};
        return left;
    }
    if (!FuseOperand(op, left, right)) {
        const TOpcode family = OperatorFamily(op);
        Append({.opcode = family,
                .apply = family == TOpcode::Operator ? OperatorFunction(op) : nullptr});
    }
    return left;
}

TProgramRecorder::Value TProgramRecorder::Keyword(int code, Value argument) {
    if (IsSpecialKeyword(code)) {
        Append({.opcode = TOpcode::Special, .code = code});
        return argument;
    }
    Append({.opcode = TOpcode::Elementary, .function = ElementaryFunction(code)});
    FuseWithLoadedX(argument);
    return argument;
}

void TProgramRecorder::Finish() {
    Append({.opcode = TOpcode::End});
}
