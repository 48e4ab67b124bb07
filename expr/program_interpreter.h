#pragma once
// The one interpreter of a compiled program, for every kind of value it computes: the plain
// values of EvaluateFormula and the jets. What a step computes is the `TSteps` type's; the
// order of the steps, the stack and the operands' forms are the interpreter's alone, so the
// kinds of value cannot drift apart. The switch names every opcode, and an opcode that is
// added and not interpreted is a compile error (-Wswitch-enum, made an error here).

#include "compiled_formula.h"
#include "eval_limits.h"

#include <array>
#include <vector>

namespace program_interpreter {

// The program from `step` on, with `top` the free end of a stack deep enough for it. The
// abscissa and the steps come by value, so that they stay in registers: the stack's stores
// cannot alias them.
template <class TSteps, class TValue = typename TSteps::Value>
[[gnu::always_inline]] inline TValue Execute(const TInstruction* step, const TValue x, TSteps steps,
                                             TValue* top) {
    TValue value = steps.Number(0);
    const auto load = [&](const TValue& made) { // a new current value, the old one pushed
        *top++ = value;
        value = made;
    };
    for (;; ++step) {
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch-enum"
        switch (step->opcode) {
        case TOpcode::Number: load(steps.Number(step->number)); break;
        case TOpcode::LoadX: load(x); break;
        case TOpcode::LoadP: load(steps.P()); break;
        case TOpcode::LoadQ: load(steps.Q()); break;
        case TOpcode::LoadR: load(steps.R()); break;
        case TOpcode::SyntaxError: steps.SyntaxError(); break;
        case TOpcode::Negate: value = steps.Negate(value); break;
        case TOpcode::WholePart: value = steps.WholePart(value); break;
        case TOpcode::Magnitude: value = steps.Magnitude(value); break;
        case TOpcode::Elementary: value = steps.Elementary(step->function, value); break;
        case TOpcode::Special: value = steps.Special(step->code, value); break;
        case TOpcode::Add: value = steps.Sum(*--top, value); break;
        case TOpcode::AddNumber: value = steps.Sum(value, steps.Number(step->number)); break;
        case TOpcode::AddX: value = steps.Sum(value, x); break;
        case TOpcode::Subtract: value = steps.Difference(*--top, value); break;
        case TOpcode::SubtractNumber:
            value = steps.Difference(value, steps.Number(step->number));
            break;
        case TOpcode::SubtractX: value = steps.Difference(value, x); break;
        case TOpcode::Multiply: value = steps.Product(*--top, value); break;
        case TOpcode::MultiplyNumber:
            value = steps.Product(value, steps.Number(step->number));
            break;
        case TOpcode::MultiplyX: value = steps.Product(value, x); break;
        case TOpcode::Divide: value = steps.Quotient(*--top, value); break;
        case TOpcode::DivideNumber:
            value = steps.Quotient(value, steps.Number(step->number));
            break;
        case TOpcode::DivideX: value = steps.Quotient(value, x); break;
        case TOpcode::NumberMinus:
            value = steps.Difference(steps.Number(step->number), value);
            break;
        case TOpcode::XMinus: value = steps.Difference(x, value); break;
        case TOpcode::NumberOver: value = steps.Quotient(steps.Number(step->number), value); break;
        case TOpcode::XOver: value = steps.Quotient(x, value); break;
        case TOpcode::Operator: value = steps.Operator(step->apply, *--top, value); break;
        case TOpcode::OperatorNumber:
            value = steps.Operator(step->apply, value, steps.Number(step->number));
            break;
        case TOpcode::OperatorX: value = steps.Operator(step->apply, value, x); break;
        case TOpcode::PowerBySmallWhole: value = steps.SmallPower(value, step->code); break;
        case TOpcode::XPlusNumber: load(steps.Sum(x, steps.Number(step->number))); break;
        case TOpcode::XMinusNumber: load(steps.Difference(x, steps.Number(step->number))); break;
        case TOpcode::XTimesNumber: load(steps.Product(x, steps.Number(step->number))); break;
        case TOpcode::XOverNumber: load(steps.Quotient(x, steps.Number(step->number))); break;
        case TOpcode::XTimesX: load(steps.Product(x, x)); break;
        case TOpcode::ElementaryOfX: load(steps.Elementary(step->function, x)); break;
        case TOpcode::End: return value;
        // The recorder writes no other opcode; saying so spares every step a range check,
        // which a switch without a default pays (a tenth of a simple formula's time).
        default: __builtin_unreachable();
        }
#pragma GCC diagnostic pop
        steps.Stepped(value);
    }
}

template <class TSteps, class TValue = typename TSteps::Value>
[[gnu::noinline]] TValue RunOnHeap(const TCompiledFormula& formula, const TValue& x, TSteps steps) {
    std::vector<TValue> stack(formula.stackSize);
    return Execute(formula.program.data(), x, steps, stack.data());
}

// The program's value at `x`: before the upper limit, the stack on the machine's stack
// unless the program needs more.
template <class TSteps, class TValue = typename TSteps::Value>
[[gnu::always_inline]] inline TValue Run(const TCompiledFormula& formula, const TValue& x,
                                         TSteps steps) {
    if (formula.stackSize > LocalStackSize) return RunOnHeap(formula, x, steps);
    std::array<TValue, LocalStackSize> stack;
    return Execute(formula.program.data(), x, steps, stack.data());
}

} // namespace program_interpreter
