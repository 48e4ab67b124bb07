#include "nonelementary_keywords.h"

#include "aux_formula.h"
#include "cancellation.h"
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

int AuxNesting = 0;

double ViaDispatcher(TSpecialFunctionKind kind, double x) {
    bool failed = false;
    std::uint8_t status = EvaluatorState.EvalStatus;
    const double value = SpecialFunction(kind, failed, x, status);
    EvaluatorState.EvalStatus = failed ? esRange : static_cast<TEvalStatus>(status);
    return value;
}

double AuxFormula(std::size_t index, double x) {
    if (AuxNesting >= MaxAuxNesting) {
        EvaluatorState.EvalStatus = esSyntax;
        return 0;
    }
    ++AuxNesting;
    const double value = EvaluateAuxFormula(EvaluatorState.AuxFormulas[index], x);
    --AuxNesting;
    return value;
}

double Airy(double x, int code) {
    double ai = 0;
    double bi = 0;
    AiryFunctions(x, ai, bi);
    return code == kwAi ? ai : bi;
}

// The modulus is Q, so the complementary parameter is 1 - Q^2.
double Jacobi(double u, int code) {
    double sn = 0;
    double cn = 0;
    double dn = 0;
    JacobiElliptic(u, 1 - EvaluatorState.ParamQ * EvaluatorState.ParamQ, sn, cn, dn);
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

double ApplySpecialKeyword(int functionCode, double argument) {
    if (EvaluationCancelled()) return 0;
    const double v = argument;
    switch (functionCode) {
    case kwGamma: return GammaApprox(v);
    case kwBeta: return BetaApprox(v, EvaluatorState.ParamP);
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
    case kwAi:
    case kwBi: return Airy(v, functionCode);
    case kwSn:
    case kwCn:
    case kwDn: return Jacobi(v, functionCode);
    case kwF1: return AuxFormula(0, v);
    case kwF2: return AuxFormula(1, v);
    case kwF3: return AuxFormula(2, v);
    case kwF4: return AuxFormula(3, v);
    case kwF5: return AuxFormula(4, v);
    default: return 0;
    }
}
