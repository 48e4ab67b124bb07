#include "compiled_formula.h"

#include "fktint.h"
#include "operators.h"
#include "parser.h"
#include "program_recorder.h"
#include "scanner.h"
#include "special_keywords.h"

#include <array>
#include <cmath>

namespace {

// Stack size that covers all but deeply nested formulas without a heap allocation.
constexpr std::size_t LocalStackSize = 64;

} // namespace

double TCompiledFormula::Run(double x) const {
    std::array<double, LocalStackSize> localStack;
    std::vector<double> deepStack;
    double* top = localStack.data();
    if (stackSize > LocalStackSize) {
        deepStack.resize(stackSize);
        top = deepStack.data();
    }
    double value = 0;
    for (const TInstruction* step = program.data();; ++step) {
        switch (step->opcode) {
        case TOpcode::Number:
            *top++ = value;
            value = step->number;
            break;
        case TOpcode::LoadX:
            *top++ = value;
            value = x;
            break;
        case TOpcode::LoadP:
            *top++ = value;
            value = ParamP;
            break;
        case TOpcode::LoadQ:
            *top++ = value;
            value = ParamQ;
            break;
        case TOpcode::LoadR:
            *top++ = value;
            value = ParamR;
            break;
        case TOpcode::SyntaxError: EvalStatus = esSyntax; break;
        case TOpcode::Negate: value = -value; break;
        case TOpcode::WholePart: value = WholePart(value); break;
        case TOpcode::Magnitude: value = std::fabs(value); break;
        case TOpcode::Elementary: value = step->function(value); break;
        case TOpcode::Special: value = ApplySpecialKeyword(step->code, value); break;
        case TOpcode::Operator: value = ApplyOperator(step->op, *--top, value); break;
        case TOpcode::OperatorNumber: value = ApplyOperator(step->op, value, step->number); break;
        case TOpcode::OperatorX: value = ApplyOperator(step->op, value, x); break;
        case TOpcode::End: return value;
        }
    }
}

TCompiledFormula CompileFormula(std::string_view text) {
    TCompiledFormula formula;
    TEvalContext context(NormaliseFormula(text));
    TProgramRecorder recorder(formula);
    ParseExpression(context, recorder);
    recorder.Finish();
    return formula;
}
