/*
 * Maps a keyword's function code to the numeric routine that computes it. IsSpecialKeyword tells
 * whether a code belongs here, and ApplySpecialKeyword runs the matching routine, directly or
 * through a small adapter. The adapters report failure through the shared EvalStatus, not the
 * returned value. Some keywords also depend on ParamP, ParamQ or one of the formulas in
 * AuxFormulas.
 */
#include "special_keywords.h"

#include "fktint.h"
#include "sonderfunktionen.h"
#include "special_routines.h"

#include <cstddef>

namespace {

// Function codes: the keyword's 1-based position in the keyword list.
enum TSpecialKeywordCode : int {
    kwSi = 21,
    kwF1 = 76,
    kwF2 = 79,
    kwF3 = 82,
    kwF4 = 85,
    kwGamma = 127,
    kwGauss = 133,
    kwMcarlo = 139,
    kwCi = 146,
    kwEi = 149,
    kwBeta = 152,
    kwBessJ0 = 157,
    kwBessJ1 = 164,
    kwF5 = 217,
    kwGammaLn = 241,
    kwGSumme = 295,
    kwSn = 302,
    kwCn = 305,
    kwDn = 308,
    kwEulerPhi = 311,
    kwAi = 320,
    kwBi = 323,
    kwDigamma = 340,
};

// Nested auxiliary formulas may name each other; deeper nesting than this is refused.
constexpr int MaxAuxNesting = 8;
// Evaluations of auxiliary formulas now in progress, shared by all five of them.
int AuxNesting = 0;

double ViaDispatcher(TSpecialFunctionKind kind, double x) {
    bool failed = false;
    const double value = SpecialFunction(kind, failed, x, EvalStatus);
    // The failure flag becomes esRange, replacing whatever status was there.
    if (failed) EvalStatus = esRange;
    return value;
}

// With the limit at 8, a formula that names itself runs eight levels deep; the ninth call
// evaluates nothing, sets esSyntax and returns 0.
double AuxFormula(std::size_t index, double x) {
    if (AuxNesting >= MaxAuxNesting) {
        EvalStatus = esSyntax;
        return 0;
    }
    ++AuxNesting;
    const double value = EvaluateFormula(AuxFormulas[index], x);
    --AuxNesting;
    return value;
}

double Airy(double x, bool wantBi) {
    double ai = 0;
    double bi = 0;
    AiryFunctions(x, ai, bi);
    return wantBi ? bi : ai;
}

// The modulus is Q, so the complementary parameter is 1 - Q^2.
double Jacobi(double u, int code) {
    double sn = 0;
    double cn = 0;
    double dn = 0;
    JacobiElliptic(u, 1 - ParamQ * ParamQ, sn, cn, dn);
    if (code == kwSn) return sn;
    return code == kwCn ? cn : dn;
}

} // namespace

// Keep these codes in step with the switch in ApplySpecialKeyword: one listed only here would
// evaluate to 0 with EvalStatus untouched.
bool IsSpecialKeyword(int functionCode) {
    switch (functionCode) {
    case kwSi:
    case kwF1:
    case kwF2:
    case kwF3:
    case kwF4:
    case kwGamma:
    case kwGauss:
    case kwMcarlo:
    case kwCi:
    case kwEi:
    case kwBeta:
    case kwBessJ0:
    case kwBessJ1:
    case kwF5:
    case kwGammaLn:
    case kwGSumme:
    case kwSn:
    case kwCn:
    case kwDn:
    case kwEulerPhi:
    case kwAi:
    case kwBi:
    case kwDigamma: return true;
    default: return false;
    }
}

double ApplySpecialKeyword(int functionCode, double argument) {
    const double v = argument;
    switch (functionCode) {
    case kwGamma: return GammaApprox(v);
    case kwBeta: return BetaApprox(v, ParamP);
    case kwGauss: return GaussDensity(v);
    case kwGSumme: return NormalDistribution(v);
    case kwSi: return SineIntegral(v);
    case kwCi: return CosineIntegral(v);
    case kwEi: return ExponentialIntegral(v);
    case kwEulerPhi: return EulerPhi(v);
    case kwMcarlo: return MonteCarlo(v);
    case kwGammaLn: return ViaDispatcher(sfLnGamma, v);
    case kwBessJ0: return ViaDispatcher(sfBesselJ0, v);
    case kwBessJ1: return ViaDispatcher(sfBesselJ1, v);
    case kwDigamma: return ViaDispatcher(sfDigamma, v);
    case kwAi: return Airy(v, false);
    case kwBi: return Airy(v, true);
    case kwSn:
    case kwCn:
    case kwDn: return Jacobi(v, functionCode);
    // The index is one less than the keyword's number: F1 evaluates AuxFormulas[0], F5
    // AuxFormulas[4].
    case kwF1: return AuxFormula(0, v);
    case kwF2: return AuxFormula(1, v);
    case kwF3: return AuxFormula(2, v);
    case kwF4: return AuxFormula(3, v);
    case kwF5: return AuxFormula(4, v);
    default: return 0;
    }
}
