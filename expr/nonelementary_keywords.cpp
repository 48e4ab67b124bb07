#include "nonelementary_keywords.h"

#include "eval_limits.h"
#include "expr/fktint.h"
#include "keyword_routines.h"
#include "keywords.h"
#include "portable/portable.h"
#include "specfun/sonderfunktionen.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Function codes of the special keywords.
enum TSpecialKeywordCode : int {
    kwSi = FunctionCode("SI"),
    kwF1 = FunctionCode("F1"),
    kwF2 = FunctionCode("F2"),
    kwF3 = FunctionCode("F3"),
    kwF4 = FunctionCode("F4"),
    kwGamma = FunctionCode("GAMMA"),
    kwGauss = FunctionCode("GAUSS"),
    kwMcarlo = FunctionCode("MCARLO"),
    kwCi = FunctionCode("CI"),
    kwEi = FunctionCode("EI"),
    kwBeta = FunctionCode("BETA"),
    kwBessJ0 = FunctionCode("BESSJ0"),
    kwBessJ1 = FunctionCode("BESSJ1"),
    kwF5 = FunctionCode("F5"),
    kwGammaLn = FunctionCode("GAMMALN"),
    kwGSumme = FunctionCode("GSUMME"),
    kwSn = FunctionCode("SN"),
    kwCn = FunctionCode("CN"),
    kwDn = FunctionCode("DN"),
    kwEulerPhi = FunctionCode("EULERPHI"),
    kwAi = FunctionCode("AI"),
    kwBi = FunctionCode("BI"),
    kwDigamma = FunctionCode("DIGAMMA"),
};

static_assert(kwSi == 21 && kwCi == 146 && kwEi == 149 && kwSn == 302 && kwAi == 320 &&
              kwGamma == 127 && kwGammaLn == 241 && kwF5 == 217 && kwDigamma == 340);

constexpr std::array SpecialKeywordCodes = {
    kwSi, kwF1, kwF2,   kwF3,       kwF4,     kwGamma, kwGauss,   kwMcarlo,
    kwCi, kwEi, kwBeta, kwBessJ0,   kwBessJ1, kwF5,    kwGammaLn, kwGSumme,
    kwSn, kwCn, kwDn,   kwEulerPhi, kwAi,     kwBi,    kwDigamma};

double ViaDispatcher(TSpecialFunctionKind kind, double x, TEvaluatorState& state) {
    bool failed = false;
    std::uint8_t status = state.EvalStatus;
    const double value = SpecialFunction(kind, failed, x, status);
    state.EvalStatus = failed ? esRange : static_cast<TEvalStatus>(status);
    return value;
}

double Airy(double x, int code) {
    double ai = 0;
    double bi = 0;
    AiryFunctions(x, ai, bi);
    return code == kwAi ? ai : bi;
}

// The modulus is Q, so the complementary parameter is 1 - Q^2.
double Jacobi(double u, int code, TEvaluatorState& state) {
    double sn = 0;
    double cn = 0;
    double dn = 0;
    JacobiElliptic(u, 1 - state.ParamQ * state.ParamQ, sn, cn, dn);
    if (code == kwSn) return sn;
    return code == kwCn ? cn : dn;
}

} // namespace

bool IsSpecialKeyword(int functionCode) {
    return portable::find(SpecialKeywordCodes, functionCode) != SpecialKeywordCodes.end();
}

bool KeywordChangesState(int functionCode) {
    constexpr std::array codes = {kwMcarlo, kwF1, kwF2, kwF3, kwF4, kwF5};
    return portable::find(codes, functionCode) != codes.end();
}

double ApplySpecialKeyword(int functionCode, double argument, TEvaluator& e) {
    if (e.Cancelled()) return 0;
    const double v = argument;
    switch (functionCode) {
    case kwGamma: return GammaApprox(v, e.State);
    case kwBeta: return BetaApprox(v, e.State.ParamP, e.State);
    case kwGauss: return GaussDensity(v, e.State);
    case kwGSumme: return NormalDistribution(v, e.State);
    case kwSi: return SineIntegral(v, e.State);
    case kwCi: return CosineIntegral(v, e.State);
    case kwEi: return ExponentialIntegral(v, e.State);
    case kwEulerPhi: return EulerPhi(v, e.State);
    case kwMcarlo: return MonteCarlo(v, e.State);
    case kwGammaLn: return ViaDispatcher(sfLnGamma, v, e.State);
    case kwBessJ0: return ViaDispatcher(sfBesselJ0, v, e.State);
    case kwBessJ1: return ViaDispatcher(sfBesselJ1, v, e.State);
    case kwDigamma: return ViaDispatcher(sfDigamma, v, e.State);
    case kwAi:
    case kwBi: return Airy(v, functionCode);
    case kwSn:
    case kwCn:
    case kwDn: return Jacobi(v, functionCode, e.State);
    case kwF1: return e.EvaluateAuxFormula(0, v);
    case kwF2: return e.EvaluateAuxFormula(1, v);
    case kwF3: return e.EvaluateAuxFormula(2, v);
    case kwF4: return e.EvaluateAuxFormula(3, v);
    case kwF5: return e.EvaluateAuxFormula(4, v);
    default: return 0;
    }
}
