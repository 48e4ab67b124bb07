#include "compiled_formula.h"

#include "eval_limits.h"
#include "expr/fktint.h"
#include "nonelementary_keywords.h"
#include "operators.h"
#include "parser.h"
#include "program_recorder.h"
#include "scanner.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// The program from `step` on, with `top` the free end of a stack deep enough for it.
[[gnu::always_inline]] inline double ExecuteProgram(const TInstruction* step, double x,
                                                    double* top) {
    double value = 0;
    const auto load = [&](double made) { // a new current value, the old one pushed
        *top++ = value;
        value = made;
    };
    for (;; ++step) {
        switch (step->opcode) {
        case TOpcode::Number: load(step->number); break;
        case TOpcode::LoadX: load(x); break;
        case TOpcode::LoadP: load(EvaluatorState.ParamP); break;
        case TOpcode::LoadQ: load(EvaluatorState.ParamQ); break;
        case TOpcode::LoadR: load(EvaluatorState.ParamR); break;
        case TOpcode::SyntaxError: EvaluatorState.EvalStatus = esSyntax; break;
        case TOpcode::Negate: value = -value; break;
        case TOpcode::WholePart: value = WholePart(value); break;
        case TOpcode::Magnitude: value = std::fabs(value); break;
        case TOpcode::Elementary: value = step->function(value); break;
        case TOpcode::Special: value = ApplySpecialKeyword(step->code, value); break;
        case TOpcode::Add: value = Sum(*--top, value); break;
        case TOpcode::AddNumber: value = Sum(value, step->number); break;
        case TOpcode::AddX: value = Sum(value, x); break;
        case TOpcode::Subtract: value = Difference(*--top, value); break;
        case TOpcode::SubtractNumber: value = Difference(value, step->number); break;
        case TOpcode::SubtractX: value = Difference(value, x); break;
        case TOpcode::Multiply: value = Product(*--top, value); break;
        case TOpcode::MultiplyNumber: value = Product(value, step->number); break;
        case TOpcode::MultiplyX: value = Product(value, x); break;
        case TOpcode::Divide: value = Quotient(*--top, value); break;
        case TOpcode::DivideNumber: value = Quotient(value, step->number); break;
        case TOpcode::DivideX: value = Quotient(value, x); break;
        case TOpcode::NumberMinus: value = Difference(step->number, value); break;
        case TOpcode::XMinus: value = Difference(x, value); break;
        case TOpcode::NumberOver: value = Quotient(step->number, value); break;
        case TOpcode::XOver: value = Quotient(x, value); break;
        case TOpcode::Operator: value = step->apply(*--top, value); break;
        case TOpcode::OperatorNumber: value = step->apply(value, step->number); break;
        case TOpcode::OperatorX: value = step->apply(value, x); break;
        case TOpcode::PowerBySmallWhole: value = PowerBySmallWhole(value, step->code); break;
        case TOpcode::XPlusNumber: load(Sum(x, step->number)); break;
        case TOpcode::XMinusNumber: load(Difference(x, step->number)); break;
        case TOpcode::XTimesNumber: load(Product(x, step->number)); break;
        case TOpcode::XOverNumber: load(Quotient(x, step->number)); break;
        case TOpcode::XTimesX: load(Product(x, x)); break;
        case TOpcode::ElementaryOfX: load(step->function(x)); break;
        case TOpcode::End: return value;
        default: __builtin_unreachable(); // the recorder writes no other opcode
        }
    }
}

[[gnu::noinline]] double RunOnHeap(const TCompiledFormula& formula, double x) {
    std::vector<double> stack(formula.stackSize);
    return ExecuteProgram(formula.program.data(), x, stack.data());
}

} // namespace

double RunProgram(const TCompiledFormula& formula, double x) {
    if (formula.stackSize > LocalStackSize) return RunOnHeap(formula, x);
    std::array<double, LocalStackSize> stack;
    return ExecuteProgram(formula.program.data(), x, stack.data());
}

TCompiledFormula CompileFormula(std::string_view text) {
    TCompiledFormula formula;
    TEvalContext context(NormaliseFormula(text));
    TProgramRecorder recorder(formula);
    ParseExpression(context, recorder);
    recorder.Finish();
    return formula;
}
