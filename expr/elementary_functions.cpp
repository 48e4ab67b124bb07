#include "elementary_functions.h"

#include "expr/fktint.h"
#include "jet_rules.h"
#include "keyword_table.h"
#include "trigonometric_functions.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace {

// The arithmetic around the platform functions stays extended (its square root is a single
// instruction); the transcendental functions take and give doubles, which costs a few
// nanoseconds where the extended ones take a hundred.
using Real = long double;

double Square(double v, TEvaluatorState&) {
    if (v == 0) return 0;
    if (std::fabs(v) >= ValueLimit) return ValueLimit;
    return static_cast<double>(Real(v) * v);
}

double SquareRoot(double v, TEvaluatorState& state) {
    return v < 0 ? DomainError(state) : std::sqrt(v);
}

// The n-th root by logarithms; negative radicands keep their sign for odd n and fail for even n.
double RootByLogarithm(double v, int n, TEvaluatorState& state) {
    if (v > 0) return std::exp(static_cast<double>(Real(std::log(v)) / n));
    if (v == 0) return 0;
    if (n % 2 == 0) return DomainError(state);
    return -std::exp(static_cast<double>(Real(std::log(-v)) / n));
}

double CubeRoot(double v, TEvaluatorState& state) {
    return RootByLogarithm(v, 3, state);
}

double FourthRoot(double v, TEvaluatorState& state) {
    return RootByLogarithm(v, 4, state);
}

double FifthRoot(double v, TEvaluatorState& state) {
    return RootByLogarithm(v, 5, state);
}

// WP(v;P): the P-th root of v.
double RootToParam(double v, TEvaluatorState& state) {
    if (!(v > 0 && state.ParamP != 0)) return DomainError(state);
    const Real logarithm = Real(std::log(v)) / state.ParamP;
    return std::fabs(logarithm) >= 50 ? DomainError(state)
                                      : std::exp(static_cast<double>(logarithm));
}

double Exponential(double v, TEvaluatorState&) {
    const double limited = v > 100 ? 100 : (v < -100 ? -100 : v);
    return std::exp(limited);
}

// EXPP(v;P): P to the power v.
double ParamToPower(double v, TEvaluatorState& state) {
    if (state.ParamP <= 0) return DomainError(state);
    const Real logarithm = Real(std::log(state.ParamP)) * v;
    return logarithm >= 50 ? DomainError(state) : std::exp(static_cast<double>(logarithm));
}

double NaturalLog(double v, TEvaluatorState& state) {
    return v > 0 ? std::log(v) : DomainError(state);
}

double DecimalLog(double v, TEvaluatorState& state) {
    return v > 0 ? static_cast<double>(std::log(v) * 0.4342944819033L) : DomainError(state);
}

double BinaryLog(double v, TEvaluatorState& state) {
    return v > 0 ? static_cast<double>(std::log(v) * 1.442695040889L) : DomainError(state);
}

// LOG(v;P): the logarithm to base P.
double LogToParam(double v, TEvaluatorState& state) {
    if (!(v > 0 && state.ParamP > 0 && state.ParamP != 1)) return DomainError(state);
    return static_cast<double>(Real(std::log(v)) / std::log(state.ParamP));
}

double Magnitude(double v, TEvaluatorState&) {
    return std::fabs(v);
}

double Sign(double v, TEvaluatorState& state) {
    state.EvalStatus = esOk;
    return v == 0 ? 0 : v / std::fabs(v);
}

double IntegerPart(double v, TEvaluatorState& state) {
    const double result = WholePart(v);
    state.EvalStatus = esStep;
    return result;
}

double FractionalPart(double v, TEvaluatorState& state) {
    return std::fabs(v) >= ValueLimit ? DomainError(state) : v - std::trunc(v);
}

double Heaviside(double v, TEvaluatorState& state) {
    state.EvalStatus = esStep;
    return v == 0 ? 0.5 : (std::fabs(v) / v + 1) / 2;
}

// ln s for a positive extended s, which may lie beyond the largest double (up to about 2e308).
double LogOfExtended(Real s) {
    constexpr Real Scale = 0x1p-1000L;
    constexpr Real ScaleLog = 1000 * std::numbers::ln2_v<Real>;
    if (s < 0x1p1000L) return std::log(static_cast<double>(s));
    return static_cast<double>(std::log(static_cast<double>(s * Scale)) + ScaleLog);
}

double HyperbolicSine(double v, TEvaluatorState&) {
    return std::fabs(v) >= 50 ? ValueLimit : std::sinh(v);
}

double HyperbolicCosine(double v, TEvaluatorState& state) {
    if (std::fabs(v) < 50) return std::cosh(v);
    state.EvalStatus = esDomain;
    return ValueLimit;
}

double HyperbolicTangent(double v, TEvaluatorState& state) {
    if (HyperbolicTangentDefined(v)) return std::tanh(v);
    state.EvalStatus = esSyntax;
    return ValueLimit;
}

double HyperbolicCotangent(double v, TEvaluatorState& state) {
    if (HyperbolicCotangentDefined(v)) return static_cast<double>(1 / Real(std::tanh(v)));
    state.EvalStatus = esSyntax;
    return ValueLimit;
}

// ln(v + sqrt(v^2 + 1)); where that sum cancels to 0 or below (v below about -4.3e9) the
// odd symmetry gives the value instead of the logarithm of a non-positive number.
double AreaSine(double v, TEvaluatorState&) {
    const Real root = std::sqrt(Real(v) * v + 1);
    const Real sum = v + root;
    if (sum > 0) return LogOfExtended(sum);
    return -LogOfExtended(-Real(v) + root);
}

double AreaCosine(double v, TEvaluatorState& state) {
    if (!(v >= 1)) return DomainError(state);
    return LogOfExtended(v + std::sqrt(Real(v) * v - 1));
}

double AreaTangent(double v, TEvaluatorState& state) {
    if (!(std::fabs(v) < 1)) return DomainError(state);
    return std::log(static_cast<double>((1 + Real(v)) / (1 - Real(v)))) / 2;
}

// Clock time: v reduced by whole multiples of 24 into (0, 24] when positive and [0, 24)
// otherwise; computed directly, which for |v| < 2^56 equals stepping by 24.
double ClockTime(double v, TEvaluatorState& state) {
    if (std::isinf(v)) return DomainError(state);
    if (v > 24) {
        const double rest = std::fmod(v, 24.0);
        return rest == 0 ? 24 : rest;
    }
    if (v < 0) {
        const double rest = std::fmod(v, 24.0);
        return rest < 0 ? rest + 24 : 0;
    }
    return v;
}

double NoFunction(double, TEvaluatorState&) {
    return 0;
}

// The plain function and the jet rule of an elementary routine.
struct TElementaryRoutine {
    TElementaryFunction apply;
    TJetRule jet;
};

// For the other routines a function that gives 0 and leaves the status untouched, and no rule.
constexpr TElementaryRoutine ElementaryRoutine(TKeywordRoutine routine) {
    using R = TKeywordRoutine;
    switch (routine) {
    case R::Square: return {Square, jet_rules::Square};
    case R::SquareRoot: return {SquareRoot, jet_rules::SquareRoot};
    case R::Exponential: return {Exponential, jet_rules::Exponential};
    case R::NaturalLog: return {NaturalLog, jet_rules::NaturalLog};
    case R::Magnitude: return {Magnitude, jet_rules::Magnitude};
    case R::Sine: return {Sine, jet_rules::Sine};
    case R::Cosine: return {Cosine, jet_rules::Cosine};
    case R::Tangent: return {Tangent, jet_rules::Tangent};
    case R::ArcCosine: return {ArcCosine, jet_rules::ArcCosine};
    case R::DecimalLog: return {DecimalLog, jet_rules::DecimalLog};
    case R::ArcTangent: return {ArcTangent, jet_rules::ArcTangent};
    case R::HyperbolicSine: return {HyperbolicSine, jet_rules::HyperbolicSine};
    case R::HyperbolicCosine: return {HyperbolicCosine, jet_rules::HyperbolicCosine};
    case R::HyperbolicTangent: return {HyperbolicTangent, jet_rules::HyperbolicTangent};
    case R::IntegerPart: return {IntegerPart, jet_rules::IntegerPart};
    case R::Sign: return {Sign, jet_rules::Sign};
    case R::Cotangent: return {Cotangent, jet_rules::Cotangent};
    case R::BinaryLog: return {BinaryLog, jet_rules::BinaryLog};
    case R::ArcSine: return {ArcSine, jet_rules::ArcSine};
    case R::AreaSine: return {AreaSine, jet_rules::AreaSine};
    case R::AreaCosine: return {AreaCosine, jet_rules::AreaCosine};
    case R::AreaTangent: return {AreaTangent, jet_rules::AreaTangent};
    case R::Secant: return {Secant, jet_rules::Secant};
    case R::CubeRoot: return {CubeRoot, jet_rules::CubeRoot};
    case R::FourthRoot: return {FourthRoot, jet_rules::FourthRoot};
    case R::LogToParam: return {LogToParam, jet_rules::LogToParam};
    case R::Cosecant: return {Cosecant, jet_rules::Cosecant};
    case R::RootToParam: return {RootToParam, jet_rules::RootToParam};
    case R::FractionalPart: return {FractionalPart, jet_rules::FractionalPart};
    case R::ParamToPower: return {ParamToPower, jet_rules::ParamToPower};
    case R::Heaviside: return {Heaviside, jet_rules::Sign}; // a step, like SGN
    case R::SineDegrees: return {SineDegrees, jet_rules::SineDegrees};
    case R::CosineDegrees: return {CosineDegrees, jet_rules::CosineDegrees};
    case R::TangentDegrees: return {TangentDegrees, jet_rules::TangentDegrees};
    case R::CotangentDegrees: return {CotangentDegrees, jet_rules::CotangentDegrees};
    case R::InclinationAngle: return {InclinationAngle, jet_rules::InclinationAngle};
    case R::ArcSineAngle: return {ArcSineAngle, jet_rules::ArcSineAngle};
    case R::ArcCotangent: return {ArcCotangent, jet_rules::ArcCotangent};
    case R::ArcSecant: return {ArcSecant, jet_rules::ArcSecant};
    case R::ClockTime: return {ClockTime, jet_rules::ClockTime};
    case R::ArcCosecant: return {ArcCosecant, jet_rules::ArcCosecant};
    case R::HyperbolicCotangent: return {HyperbolicCotangent, jet_rules::HyperbolicCotangent};
    case R::TriangleWave: return {TriangleWave, jet_rules::TriangleWave};
    case R::FifthRoot: return {FifthRoot, jet_rules::FifthRoot};
    case R::SineIntegral:
    case R::Aux1:
    case R::Aux2:
    case R::Aux3:
    case R::Aux4:
    case R::Gamma:
    case R::Gauss:
    case R::MonteCarlo:
    case R::CosineIntegral:
    case R::ExponentialIntegral:
    case R::Beta:
    case R::BesselJ0:
    case R::BesselJ1:
    case R::Aux5:
    case R::GammaLn:
    case R::NormalDistribution:
    case R::JacobiSn:
    case R::JacobiCn:
    case R::JacobiDn:
    case R::EulerPhi:
    case R::AiryAi:
    case R::AiryBi:
    case R::Digamma:
    case R::None: break;
    }
    return {NoFunction, nullptr};
}

// The rule of the routine numbered `I` if `function` is its plain function.
template <std::size_t I>
bool RuleIfFunctionOf(TElementaryFunction function, TJetRule& rule) {
    constexpr TElementaryRoutine routine = ElementaryRoutine(static_cast<TKeywordRoutine>(I));
    if (function != routine.apply) return false;
    rule = routine.jet;
    return true;
}

// Compares `function` with each routine's in turn: a chain of comparisons with constants, as
// a table of addresses would be writable data.
template <std::size_t... I>
TJetRule RuleOf(TElementaryFunction function, std::index_sequence<I...>) {
    TJetRule rule = nullptr;
    (void)(RuleIfFunctionOf<I>(function, rule) || ...);
    return rule;
}

} // namespace

TElementaryFunction ElementaryFunction(int functionCode) {
    return ElementaryRoutine(KeywordFacts(functionCode).routine).apply;
}

TJetRule ElementaryJetRule(TElementaryFunction function) {
    return RuleOf(function, std::make_index_sequence<ElementaryRoutineCount>());
}

double ApplyElementaryFunction(int functionCode, double v, TEvaluatorState& state) {
    return ElementaryFunction(functionCode)(v, state);
}

double WholePart(double v) {
    return v >= 0 ? std::trunc(v) : static_cast<double>(std::trunc(Real(v) - 1));
}

double DomainError(TEvaluatorState& state) {
    state.EvalStatus = esDomain;
    return 0;
}

bool HyperbolicTangentDefined(double v) {
    return std::fabs(v) < 50;
}

// tanh is 0 at 0 alone, where 1/tanh has no value.
bool HyperbolicCotangentDefined(double v) {
    return std::fabs(v) < 50 && std::tanh(v) != 0;
}
