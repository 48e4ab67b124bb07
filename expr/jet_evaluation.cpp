// The compiled program of a formula run on jets by the interpreter RunProgram uses.
#include "jet_evaluation.h"

#include "elementary_functions.h"
#include "expr/jet.h"
#include "jet_elementary.h"
#include "jet_operators.h"
#include "jet_special.h"
#include "program_interpreter.h"

namespace {

// The steps on jets, each computing its value with the plain function RunProgram calls; with
// `Jittered`, every step's result jittered as the context draws it.
template <bool Jittered>
struct TJetSteps {
    using Value = TJetValue;

    // Held by reference and shared by the whole run, nested F1-F5 formulas included: the const
    // methods below still change its piece key, its P and the evaluator's status through it.
    TJetContext& context;

    static TJetValue Number(double v) { return Constant(v); }
    // P is kept in two places: its value in the evaluator's state, its slopes in the context,
    // where ';' stores the jet of its right operand. After a right operand X^2 at x = 3 the slopes
    // read here are 6, 2, 0.
    TJetValue P() const { return {context.Evaluator.State.ParamP, context.P.D}; }
    TJetValue Q() const { return Constant(context.Evaluator.State.ParamQ); }
    TJetValue R() const { return Constant(context.Evaluator.State.ParamR); }
    void SyntaxError() const {
        context.Evaluator.State.EvalStatus = esSyntax;
        context.Note();
    }
    static TJetValue Negate(const TJetValue& v) { return {-v.F, -1.0L * v.D}; }
    // The `::` is needed, since the member of the same name hides the plain function inside this
    // struct.
    TJetValue WholePart(const TJetValue& v) const {
        return WholePartJet(::WholePart(v.F), context);
    }
    TJetValue Magnitude(const TJetValue& v) const { return MagnitudeJet(v, context); }
    TJetValue Elementary(TElementaryFunction function, const TJetValue& v) const {
        return ElementaryJet(function, v, context);
    }
    TJetValue Special(int code, const TJetValue& v) const { return SpecialJet(code, v, context); }
    static TJetValue Sum(const TJetValue& l, const TJetValue& r) { return SumJet(l, r); }
    static TJetValue Difference(const TJetValue& l, const TJetValue& r) {
        return DifferenceJet(l, r);
    }
    TJetValue Product(const TJetValue& l, const TJetValue& r) const {
        return ProductJet(l, r, context);
    }
    TJetValue Quotient(const TJetValue& l, const TJetValue& r) const {
        return QuotientJet(l, r, context);
    }
    TJetValue Operator(TOperatorFunction apply, const TJetValue& l, const TJetValue& r) const {
        return OperatorJet(apply, l, r, context);
    }
    TJetValue SmallPower(const TJetValue& v, int n) const { return SmallPowerJet(v, n, context); }
    // Changes the step's result in place, so later steps build on the moved value. Without
    // `Jittered` the call is discarded at compile time and a step costs no test of the seed.
    void Stepped(TJetValue& v) const {
        if constexpr (Jittered) JitterValue(v, context.Jitter);
    }
};

// Chooses between the two instantiations once per run; a seed of 0 means no jitter.
TJetValue RunJetProgram(const TCompiledFormula& formula, const TJetValue& x, TJetContext& context) {
    if (context.Jitter != 0) {
        TJetSteps<true> steps{context};
        return program_interpreter::Run(formula, x, steps);
    }
    TJetSteps<false> steps{context};
    return program_interpreter::Run(formula, x, steps);
}

// EvaluateFormula's upper limit; a value held at the limit has no slope.
TJetValue LimitedJet(const TJetValue& v, TEvaluatorState& state) {
    // Only values strictly above the limit are cut. A NaN fails the comparison and passes through
    // with its slopes, as does a negative value of any size.
    if (v.F > ValueLimit) {
        state.EvalStatus = esRange;
        return Constant(ValueLimit);
    }
    return v;
}

// Slopes stay in their wider type through the whole program and are narrowed here once, at the
// end.
TJet Rounded(const TJetValue& v) {
    return {v.F, static_cast<double>(v.D.D1), static_cast<double>(v.D.D2),
            static_cast<double>(v.D.D3)};
}

} // namespace

// Serves the top-level formula and, through AuxJet, the nested ones, where `x` is the keyword's
// argument with slopes of its own.
TJetValue RunFormulaJet(std::string_view text, const TJetValue& x, TJetContext& context) {
    TEvaluatorState& state = context.Evaluator.State;
    if (text.empty()) {
        state.EvalStatus = esSyntax;
        return Constant(0);
    }
    const TCompiledFormula& formula = context.Evaluator.Compiled(text);
    // Reset after compiling, so the run starts from esOk whatever status was there before.
    state.EvalStatus = esOk;
    return LimitedJet(RunJetProgram(formula, x, context), state);
}

TJetEvaluation EvaluateFormulaJet(TEvaluator& evaluator, std::string_view text, double x) {
    return EvaluateFormulaJetJittered(evaluator, text, x, 0);
}

TJetEvaluation EvaluateFormulaJetJittered(TEvaluator& evaluator, std::string_view text, double x,
                                          std::uint64_t seed) {
    // P starts as a constant, since its initial value does not depend on x; it gains slopes only
    // if ';' assigns it a jet that has them.
    TJetContext context{
        .Evaluator = evaluator, .P = Constant(evaluator.State.ParamP), .Jitter = seed};
    // The abscissa is the variable itself: first derivative 1, the higher ones 0. X*X at x = 3
    // thus gives 9 with the derivatives 6, 2, 0.
    const TJetValue value = RunFormulaJet(text, {x, TSlopes{1, 0, 0}}, context);
    return {.Jet = Rounded(value),
            .Status = evaluator.State.EvalStatus,
            .Piece = context.Piece,
            .Declined = context.Declined};
}
