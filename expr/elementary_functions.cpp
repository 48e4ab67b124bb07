#include "elementary_functions.h"

#include "expr/fktint.h"
#include "jet_rules.h"
#include "keywords.h"
#include "trigonometric_functions.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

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

constexpr TElementaryKeyword ElementaryKeywordTable[] = {
    {"SQR", Square, jet_rules::Square},
    {"SQRT", SquareRoot, jet_rules::SquareRoot},
    {"WURZEL", SquareRoot, jet_rules::SquareRoot},
    {"WURZEL3", CubeRoot, jet_rules::CubeRoot},
    {"W3", CubeRoot, jet_rules::CubeRoot},
    {"WURZEL4", FourthRoot, jet_rules::FourthRoot},
    {"W4", FourthRoot, jet_rules::FourthRoot},
    {"W5", FifthRoot, jet_rules::FifthRoot},
    {"WP", RootToParam, jet_rules::RootToParam},
    {"EXP", Exponential, jet_rules::Exponential},
    {"EHOCH", Exponential, jet_rules::Exponential},
    {"EXPP", ParamToPower, jet_rules::ParamToPower},
    {"LN", NaturalLog, jet_rules::NaturalLog},
    {"LG", DecimalLog, jet_rules::DecimalLog},
    {"LD", BinaryLog, jet_rules::BinaryLog},
    {"LOG", LogToParam, jet_rules::LogToParam},
    {"ABS", Magnitude, jet_rules::Magnitude},
    {"SGN", Sign, jet_rules::Sign},
    {"VORZEICHEN", Sign, jet_rules::Sign},
    {"INT", IntegerPart, jet_rules::IntegerPart},
    {"FRAC", FractionalPart, jet_rules::FractionalPart},
    {"HEAVISIDE", Heaviside, jet_rules::Sign}, // a step, like SGN
    {"SIN", Sine, jet_rules::Sine},
    {"COS", Cosine, jet_rules::Cosine},
    {"TAN", Tangent, jet_rules::Tangent},
    {"COT", Cotangent, jet_rules::Cotangent},
    {"SEC", Secant, jet_rules::Secant},
    {"CSC", Cosecant, jet_rules::Cosecant},
    {"SINW", SineDegrees, jet_rules::SineDegrees},
    {"COSW", CosineDegrees, jet_rules::CosineDegrees},
    {"TANW", TangentDegrees, jet_rules::TangentDegrees},
    {"COTW", CotangentDegrees, jet_rules::CotangentDegrees},
    {"ARCSIN", ArcSine, jet_rules::ArcSine},
    {"ARCCOS", ArcCosine, jet_rules::ArcCosine},
    {"ARCTAN", ArcTangent, jet_rules::ArcTangent},
    {"ARCCOT", ArcCotangent, jet_rules::ArcCotangent},
    {"ARCSEC", ArcSecant, jet_rules::ArcSecant},
    {"ARCCSC", ArcCosecant, jet_rules::ArcCosecant},
    {"ARCTANW", InclinationAngle, jet_rules::InclinationAngle},
    {"ARCSINW", ArcSineAngle, jet_rules::ArcSineAngle},
    {"SINH", HyperbolicSine, jet_rules::HyperbolicSine},
    {"COSH", HyperbolicCosine, jet_rules::HyperbolicCosine},
    {"TANH", HyperbolicTangent, jet_rules::HyperbolicTangent},
    {"COTH", HyperbolicCotangent, jet_rules::HyperbolicCotangent},
    {"ARSINH", AreaSine, jet_rules::AreaSine},
    {"ARCOSH", AreaCosine, jet_rules::AreaCosine},
    {"ARTANH", AreaTangent, jet_rules::AreaTangent},
    {"TIME", ClockTime, jet_rules::ClockTime},
    {"SZ", TriangleWave, jet_rules::TriangleWave},
};
static_assert(std::size(ElementaryKeywordTable) == 49);

// The elementary function of every FunctionCode, NoFunction where there is none.
constexpr auto ElementaryByCode = [] {
    std::array<TElementaryFunction, KeywordList.size() + 1> table{};
    table.fill(NoFunction);
    for (const auto& keyword : ElementaryKeywordTable)
        table[FunctionCode(keyword.name)] = keyword.apply;
    return table;
}();

} // namespace

std::span<const TElementaryKeyword> ElementaryKeywords() {
    return ElementaryKeywordTable;
}

TElementaryFunction ElementaryFunction(int functionCode) {
    if (functionCode < 1 || functionCode >= static_cast<int>(ElementaryByCode.size())) {
        return NoFunction;
    }
    return ElementaryByCode[static_cast<std::size_t>(functionCode)];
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
