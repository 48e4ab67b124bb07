/*
 * Routes an evaluated argument to its keyword's routine through a switch whose case codes are
 * worked out from the keyword table at compile time. Most routines get the evaluator's state and
 * report failure in EvalStatus themselves; those behind ViaDispatcher have their flag and status
 * byte translated into it. The Airy and Jacobi functions are computed as a group, and the code
 * picks the one returned.
 */
#include "nonelementary_keywords.h"

#include "eval_limits.h"
#include "expr/fktint.h"
#include "keyword_routines.h"
#include "keyword_table.h"
#include "specfun/sonderfunktionen.h"

#include <cstddef>
#include <cstdint>

namespace {

using R = TKeywordRoutine;

double ViaDispatcher(TSpecialFunctionKind kind, double x, TEvaluatorState& state) {
    bool failed = false;
    // Starts from the current status, so a call that neither fails nor writes it leaves EvalStatus
    // as it was.
    std::uint8_t status = state.EvalStatus;
    const double value = SpecialFunction(kind, failed, x, status);
    state.EvalStatus = failed ? esRange : static_cast<TEvalStatus>(status);
    return value;
}

double Airy(double x, int code) {
    double ai = 0;
    double bi = 0;
    AiryFunctions(x, ai, bi);
    return code == CodeOf(R::AiryAi) ? ai : bi;
}

// The modulus is Q, so the complementary parameter is 1 - Q^2.
double Jacobi(double u, int code, TEvaluatorState& state) {
    double sn = 0;
    double cn = 0;
    double dn = 0;
    // Q enters only squared, so its sign has no effect: Q = 0.6 and Q = -0.6 both pass 0.64.
    JacobiElliptic(u, 1 - state.ParamQ * state.ParamQ, sn, cn, dn);
    if (code == CodeOf(R::JacobiSn)) return sn;
    return code == CodeOf(R::JacobiCn) ? cn : dn;
}

} // namespace

bool IsSpecialKeyword(int functionCode) {
    return IsSpecial(KeywordFacts(functionCode).routine);
}

bool KeywordChangesState(int functionCode) {
    return KeywordFacts(functionCode).changesState;
}

double ApplySpecialKeyword(int functionCode, double argument, TEvaluator& e) {
    // A cancelled evaluation returns before any routine runs, leaving EvalStatus and the random
    // generator untouched.
    if (e.Cancelled()) return 0;
    const double v = argument;
    // CodeOf yields only the first name's code, so a second name for one of these routines would
    // need its own case or fall to the default.
    switch (functionCode) {
    case CodeOf(R::Gamma): return GammaApprox(v, e.State);
    case CodeOf(R::Beta): return BetaApprox(v, e.State.ParamP, e.State);
    case CodeOf(R::Gauss): return GaussDensity(v, e.State);
    case CodeOf(R::NormalDistribution): return NormalDistribution(v, e.State);
    case CodeOf(R::SineIntegral): return SineIntegral(v, e.State);
    case CodeOf(R::CosineIntegral): return CosineIntegral(v, e.State);
    case CodeOf(R::ExponentialIntegral): return ExponentialIntegral(v, e.State);
    case CodeOf(R::EulerPhi): return EulerPhi(v, e.State);
    case CodeOf(R::MonteCarlo): return MonteCarlo(v, e.State);
    case CodeOf(R::GammaLn): return ViaDispatcher(sfLnGamma, v, e.State);
    case CodeOf(R::BesselJ0): return ViaDispatcher(sfBesselJ0, v, e.State);
    case CodeOf(R::BesselJ1): return ViaDispatcher(sfBesselJ1, v, e.State);
    case CodeOf(R::Digamma): return ViaDispatcher(sfDigamma, v, e.State);
    case CodeOf(R::AiryAi):
    case CodeOf(R::AiryBi): return Airy(v, functionCode);
    case CodeOf(R::JacobiSn):
    case CodeOf(R::JacobiCn):
    case CodeOf(R::JacobiDn): return Jacobi(v, functionCode, e.State);
    case CodeOf(R::Aux1): return e.EvaluateAuxFormula(0, v);
    case CodeOf(R::Aux2): return e.EvaluateAuxFormula(1, v);
    case CodeOf(R::Aux3): return e.EvaluateAuxFormula(2, v);
    case CodeOf(R::Aux4): return e.EvaluateAuxFormula(3, v);
    case CodeOf(R::Aux5): return e.EvaluateAuxFormula(4, v);
    // Elementary keywords and codes inside a name end here with 0 and no error status, so
    // IsSpecialKeyword has to be asked first.
    default: return 0;
    }
}
