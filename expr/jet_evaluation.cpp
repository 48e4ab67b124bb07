// The compiled program of a formula run on jets: the same steps in the same order as
// RunProgram, each computing its value with the plain function RunProgram calls.
#include "jet_evaluation.h"

#include "eval_limits.h"
#include "expr/jet.h"
#include "formula_cache.h"
#include "jet_elementary.h"
#include "jet_operators.h"
#include "jet_special.h"

#include <array>
#include <vector>

namespace {

// The program from `step` on, with `top` the free end of a stack deep enough for it; with
// `Jittered`, every step's result jittered as the context draws it.
template <bool Jittered>
TJetValue ExecuteJetProgram(const TInstruction* step, const TJetValue& x, TJetContext& context,
                            TJetValue* top) {
    TJetValue value = Constant(0);
    const auto load = [&](const TJetValue& made) { // a new current value, the old one pushed
        *top++ = value;
        value = made;
    };
    for (;; ++step) {
        switch (step->opcode) {
        case TOpcode::Number: load(Constant(step->number)); break;
        case TOpcode::LoadX: load(x); break;
        case TOpcode::LoadP: load({EvaluatorState.ParamP, context.P.D}); break;
        case TOpcode::LoadQ: load(Constant(EvaluatorState.ParamQ)); break;
        case TOpcode::LoadR: load(Constant(EvaluatorState.ParamR)); break;
        case TOpcode::SyntaxError:
            EvaluatorState.EvalStatus = esSyntax;
            context.Note();
            break;
        case TOpcode::Negate: value = {-value.F, -1.0L * value.D}; break;
        case TOpcode::WholePart: value = WholePartJet(WholePart(value.F), context); break;
        case TOpcode::Magnitude: value = MagnitudeJet(value, context); break;
        case TOpcode::Elementary: value = ElementaryJet(step->function, value, context); break;
        case TOpcode::Special: value = SpecialJet(step->code, value, context); break;
        case TOpcode::Add: value = SumJet(*--top, value); break;
        case TOpcode::AddNumber: value = SumJet(value, Constant(step->number)); break;
        case TOpcode::AddX: value = SumJet(value, x); break;
        case TOpcode::Subtract: value = DifferenceJet(*--top, value); break;
        case TOpcode::SubtractNumber: value = DifferenceJet(value, Constant(step->number)); break;
        case TOpcode::SubtractX: value = DifferenceJet(value, x); break;
        case TOpcode::Multiply: value = ProductJet(*--top, value, context); break;
        case TOpcode::MultiplyNumber:
            value = ProductJet(value, Constant(step->number), context);
            break;
        case TOpcode::MultiplyX: value = ProductJet(value, x, context); break;
        case TOpcode::Divide: value = QuotientJet(*--top, value, context); break;
        case TOpcode::DivideNumber:
            value = QuotientJet(value, Constant(step->number), context);
            break;
        case TOpcode::DivideX: value = QuotientJet(value, x, context); break;
        case TOpcode::NumberMinus: value = DifferenceJet(Constant(step->number), value); break;
        case TOpcode::XMinus: value = DifferenceJet(x, value); break;
        case TOpcode::NumberOver:
            value = QuotientJet(Constant(step->number), value, context);
            break;
        case TOpcode::XOver: value = QuotientJet(x, value, context); break;
        case TOpcode::Operator: value = OperatorJet(step->apply, *--top, value, context); break;
        case TOpcode::OperatorNumber:
            value = OperatorJet(step->apply, value, Constant(step->number), context);
            break;
        case TOpcode::OperatorX: value = OperatorJet(step->apply, value, x, context); break;
        case TOpcode::PowerBySmallWhole: value = SmallPowerJet(value, step->code, context); break;
        case TOpcode::XPlusNumber: load(SumJet(x, Constant(step->number))); break;
        case TOpcode::XMinusNumber: load(DifferenceJet(x, Constant(step->number))); break;
        case TOpcode::XTimesNumber: load(ProductJet(x, Constant(step->number), context)); break;
        case TOpcode::XOverNumber: load(QuotientJet(x, Constant(step->number), context)); break;
        case TOpcode::XTimesX: load(ProductJet(x, x, context)); break;
        case TOpcode::ElementaryOfX: load(ElementaryJet(step->function, x, context)); break;
        case TOpcode::End: return value;
        default: __builtin_unreachable(); // the recorder writes no other opcode
        }
        if constexpr (Jittered) JitterValue(value, context.Jitter);
    }
}

TJetValue Execute(const TCompiledFormula& formula, const TJetValue& x, TJetContext& context,
                  TJetValue* stack) {
    const TInstruction* program = formula.program.data();
    if (context.Jitter != 0) return ExecuteJetProgram<true>(program, x, context, stack);
    return ExecuteJetProgram<false>(program, x, context, stack);
}

[[gnu::noinline]] TJetValue RunOnHeap(const TCompiledFormula& formula, const TJetValue& x,
                                      TJetContext& context) {
    std::vector<TJetValue> stack(formula.stackSize);
    return Execute(formula, x, context, stack.data());
}

TJetValue RunJetProgram(const TCompiledFormula& formula, const TJetValue& x, TJetContext& context) {
    if (formula.stackSize > LocalStackSize) return RunOnHeap(formula, x, context);
    std::array<TJetValue, LocalStackSize> stack;
    return Execute(formula, x, context, stack.data());
}

// EvaluateFormula's upper limit; a value held at the limit has no slope.
TJetValue LimitedJet(const TJetValue& v) {
    if (v.F > ValueLimit) {
        EvaluatorState.EvalStatus = esRange;
        return Constant(ValueLimit);
    }
    return v;
}

TJet Rounded(const TJetValue& v) {
    return {v.F, static_cast<double>(v.D.D1), static_cast<double>(v.D.D2),
            static_cast<double>(v.D.D3)};
}

} // namespace

TJetValue RunFormulaJet(std::string_view text, const TJetValue& x, TJetContext& context) {
    if (text.empty()) {
        EvaluatorState.EvalStatus = esSyntax;
        return Constant(0);
    }
    const TCompiledFormula& formula = CachedFormula(text);
    EvaluatorState.EvalStatus = esOk;
    return LimitedJet(RunJetProgram(formula, x, context));
}

TJetEvaluation EvaluateFormulaJet(std::string_view text, double x) {
    return EvaluateFormulaJetJittered(text, x, 0);
}

TJetEvaluation EvaluateFormulaJetJittered(std::string_view text, double x, std::uint64_t seed) {
    TJetContext context{.P = Constant(EvaluatorState.ParamP), .Jitter = seed};
    const TJetValue value = RunFormulaJet(text, {x, TSlopes{1, 0, 0}}, context);
    return {.Jet = Rounded(value),
            .Status = EvaluatorState.EvalStatus,
            .Piece = context.Piece,
            .Declined = context.Declined};
}
