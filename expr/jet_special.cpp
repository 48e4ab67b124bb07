/*
 * Computes the jets of the keywords that have a routine or formula behind them, chosen by code in
 * SpecialJet. Outside F1-F5, the plain keyword runs first and settles value and status, then the
 * context takes note, and the slopes are worked out separately. F1-F5 instead re-enter the
 * interpreter with the same context, so P's slopes, the piece key and the declined mark carry
 * across the nesting.
 */
#include "jet_special.h"

#include "eval_limits.h"
#include "jet_evaluation.h"
#include "keyword_derivatives.h"
#include "keyword_routines.h"
#include "keyword_table.h"
#include "nonelementary_keywords.h"

#include <cstddef>
#include <limits>

namespace {

using Real = long double;

using R = TKeywordRoutine;

TSlopes SlopesOf(const TKeywordDerivatives& k) {
    return {k.D1, k.D2, k.D3};
}

// The auxiliary formula on the argument's jet, nested as deep as the plain keyword allows.
TJetValue AuxJet(std::size_t index, const TJetValue& u, TJetContext& context) {
    // Stops formulas that call themselves or each other: at the limit the result is a constant 0
    // with a syntax status, and nothing is run.
    if (context.AuxNesting >= MaxAuxNesting) {
        context.Evaluator.State.EvalStatus = esSyntax;
        context.Note();
        return Constant(0);
    }
    // Raised before the run and lowered after it, so the count measures depth, not the number of
    // calls: F1(X)+F1(X) reaches depth 1 twice.
    ++context.AuxNesting;
    const TJetValue value = RunFormulaJet(context.Evaluator.State.AuxFormulas[index], u, context);
    --context.AuxNesting;
    context.Note(); // the auxiliary formula's own upper limit
    return value;
}

// Gamma at `u` for BETA's derivatives; BetaApprox itself gives the value and the status.
TTaylor GammaJet(const TTaylor& u, TJetContext& context) {
    // Saved and put back around GammaApprox, so a gamma taken just for slopes cannot alter the
    // status the keyword itself left.
    const TEvalStatus status = context.Evaluator.State.EvalStatus;
    const auto v = static_cast<double>(u.V);
    const double value = GammaApprox(v, context.Evaluator.State);
    context.Evaluator.State.EvalStatus = status;
    const TKeywordDerivatives k = GammaDerivatives(v, value);
    context.Mix(k.Piece);
    return Apply(u, value, SlopesOf(k));
}

// B(v, P) = Gamma(v) Gamma(P) / Gamma(v + P), the sum rounded to a double as BetaApprox does.
TJetValue BetaJet(const TJetValue& u, TJetContext& context) {
    const double value = ApplySpecialKeyword(CodeOf(R::Beta), u.F, context.Evaluator);
    context.Note();
    const TTaylor v = Extended(u);
    // P may carry slopes from ';', so the derivatives follow both arguments: with P = X, the sum v
    // + P has both slopes added.
    const TTaylor p = Extended(context.P);
    const TTaylor sum = {u.F + context.P.F, v.D + p.D};
    // Built for its slopes alone; its own value is dropped in favour of the plain keyword's.
    const TTaylor beta =
        Divided(Times(GammaJet(v, context), GammaJet(p, context)), GammaJet(sum, context));
    return {value, beta.D};
}

TJetValue RandomJet(const TJetValue& u, TJetContext& context) {
    // A random draw has no derivative, so the slopes are NaN, and the mark stays set for the rest
    // of the evaluation.
    context.Declined = true;
    const double value = ApplySpecialKeyword(CodeOf(R::MonteCarlo), u.F, context.Evaluator);
    context.Note();
    constexpr Real unknown = std::numeric_limits<Real>::quiet_NaN();
    return {value, TSlopes{unknown, unknown, unknown}};
}

TJetValue RoutineJet(int code, const TJetValue& u, TJetContext& context) {
    const double value = ApplySpecialKeyword(code, u.F, context.Evaluator);
    // Q enters as a plain number, a constant here as in the interpreter's steps.
    const TKeywordDerivatives k =
        SpecialKeywordDerivatives(code, u.F, value, context.Evaluator.State.ParamQ);
    context.Note(k.Piece);
    return {value, Chain(u.D, SlopesOf(k))};
}

} // namespace

TJetValue SpecialJet(int code, const TJetValue& u, TJetContext& context) {
    // Checked before any keyword starts, so a cancelled run skips the costly routines; the 0 is a
    // filler, and the status is left as it was.
    if (context.Evaluator.Cancelled()) return Constant(0);
    switch (code) {
    case CodeOf(R::Aux1): return AuxJet(0, u, context);
    case CodeOf(R::Aux2): return AuxJet(1, u, context);
    case CodeOf(R::Aux3): return AuxJet(2, u, context);
    case CodeOf(R::Aux4): return AuxJet(3, u, context);
    case CodeOf(R::Aux5): return AuxJet(4, u, context);
    case CodeOf(R::Beta): return BetaJet(u, context);
    case CodeOf(R::MonteCarlo): return RandomJet(u, context);
    default: return RoutineJet(code, u, context);
    }
}
