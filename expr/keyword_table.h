#pragma once
// The keywords of the formula language, one row each: the name, the routine that computes it,
// whether it changes the state later evaluations read, and how the diagnosis names a keyword
// that has a value only for some arguments. Everything that asks about a keyword reads this
// table; a name's code stays where it first occurs in KeywordList.
//
// The rows hold names and so addresses: they are read at compile time only. At run time a
// keyword's facts come by its code from KeywordFacts, and a routine's plain function and jet
// rule from a switch over the routine beside the functions themselves.

#include "expr/diagnosis.h"
#include "keywords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// What a keyword computes; names that compute the same (SQRT and WURZEL) share one. The
// elementary routines come first, each in the order its first name has in KeywordList.
enum class TKeywordRoutine : std::uint8_t {
    // Elementary: a plain function of the argument (and of P) with a jet rule of its own.
    Square,
    SquareRoot,
    Exponential,
    NaturalLog,
    Magnitude,
    Sine,
    Cosine,
    Tangent,
    ArcCosine,
    DecimalLog,
    ArcTangent,
    HyperbolicSine,
    HyperbolicCosine,
    HyperbolicTangent,
    IntegerPart,
    Sign,
    Cotangent,
    BinaryLog,
    ArcSine,
    AreaSine,
    AreaCosine,
    AreaTangent,
    Secant,
    CubeRoot,
    FourthRoot,
    LogToParam,
    Cosecant,
    RootToParam,
    FractionalPart,
    ParamToPower,
    Heaviside,
    SineDegrees,
    CosineDegrees,
    TangentDegrees,
    CotangentDegrees,
    InclinationAngle,
    ArcSineAngle,
    ArcCotangent,
    ArcSecant,
    ClockTime,
    ArcCosecant,
    HyperbolicCotangent,
    TriangleWave,
    FifthRoot,
    // Special: applied by ApplySpecialKeyword, on jets by SpecialJet.
    SineIntegral,
    Aux1, // F1 to F5, the auxiliary formulas
    Aux2,
    Aux3,
    Aux4,
    Gamma,
    Gauss,
    MonteCarlo,
    CosineIntegral,
    ExponentialIntegral,
    Beta,
    BesselJ0,
    BesselJ1,
    Aux5,
    GammaLn,
    NormalDistribution,
    JacobiSn,
    JacobiCn,
    JacobiDn,
    EulerPhi,
    AiryAi,
    AiryBi,
    Digamma,
    None, // a code where no keyword begins
};

inline constexpr std::size_t ElementaryRoutineCount =
    static_cast<std::size_t>(TKeywordRoutine::FifthRoot) + 1;

constexpr bool IsElementary(TKeywordRoutine routine) {
    return static_cast<std::size_t>(routine) < ElementaryRoutineCount;
}

constexpr bool IsSpecial(TKeywordRoutine routine) {
    return !IsElementary(routine) && routine != TKeywordRoutine::None;
}

// F1 to F5, which run auxiliary formulas.
constexpr bool IsAuxFormula(TKeywordRoutine routine) {
    using R = TKeywordRoutine;
    return routine == R::Aux1 || routine == R::Aux2 || routine == R::Aux3 || routine == R::Aux4 ||
           routine == R::Aux5;
}

// How the diagnosis names a keyword that has a value only for some arguments.
struct TArgumentLimit {
    TDiagnosisKind outOfRange; // for a number written out where it has none
    TDiagnosisKind range;      // for an argument that is no number written out
};

// What the evaluator needs to know of a keyword at run time.
struct TKeywordFacts {
    TKeywordRoutine routine = TKeywordRoutine::None;
    // MCARLO draws from the random generator, and F1 to F5 run auxiliary formulas, which may
    // do anything: later evaluations may read what they changed.
    bool changesState = false;
    std::optional<TArgumentLimit> limit = std::nullopt;
};

struct TKeyword {
    std::string_view name;
    TKeywordFacts facts;
};

namespace keyword_table {

using R = TKeywordRoutine;
inline constexpr bool ChangesState = true;
inline constexpr TArgumentLimit TanhLimit = {TDiagnosisKind::TanhOutOfRange,
                                             TDiagnosisKind::TanhRange};
inline constexpr TArgumentLimit CothLimit = {TDiagnosisKind::CothOutOfRange,
                                             TDiagnosisKind::CothRange};
inline constexpr TArgumentLimit EulerPhiLimit = {TDiagnosisKind::EulerPhiOutOfRange,
                                                 TDiagnosisKind::EulerPhiRange};

// In the order of KeywordList.
inline constexpr std::array<TKeyword, 72> Keywords = {{
    {"SQR", {R::Square}},
    {"SQRT", {R::SquareRoot}},
    {"EXP", {R::Exponential}},
    {"LN", {R::NaturalLog}},
    {"ABS", {R::Magnitude}},
    {"SI", {R::SineIntegral}},
    {"SIN", {R::Sine}},
    {"COS", {R::Cosine}},
    {"TAN", {R::Tangent}},
    {"ARCCOS", {R::ArcCosine}},
    {"LG", {R::DecimalLog}},
    {"ARCTAN", {R::ArcTangent}},
    {"SINH", {R::HyperbolicSine}},
    {"COSH", {R::HyperbolicCosine}},
    {"TANH", {R::HyperbolicTangent, !ChangesState, TanhLimit}},
    {"INT", {R::IntegerPart}},
    {"SGN", {R::Sign}},
    {"F1", {R::Aux1, ChangesState}},
    {"F2", {R::Aux2, ChangesState}},
    {"F3", {R::Aux3, ChangesState}},
    {"F4", {R::Aux4, ChangesState}},
    {"COT", {R::Cotangent}},
    {"LD", {R::BinaryLog}},
    {"ARCSIN", {R::ArcSine}},
    {"ARSINH", {R::AreaSine}},
    {"ARCOSH", {R::AreaCosine}},
    {"ARTANH", {R::AreaTangent}},
    {"SEC", {R::Secant}},
    {"GAMMA", {R::Gamma}},
    {"GAUSS", {R::Gauss}},
    {"MCARLO", {R::MonteCarlo, ChangesState}},
    {"CI", {R::CosineIntegral}},
    {"EI", {R::ExponentialIntegral}},
    {"BETA", {R::Beta}},
    {"BESSJ0", {R::BesselJ0}},
    {"BESSJ1", {R::BesselJ1}},
    {"WURZEL", {R::SquareRoot}},
    {"WURZEL3", {R::CubeRoot}},
    {"EHOCH", {R::Exponential}},
    {"WURZEL4", {R::FourthRoot}},
    {"W3", {R::CubeRoot}},
    {"W4", {R::FourthRoot}},
    {"LOG", {R::LogToParam}},
    {"CSC", {R::Cosecant}},
    {"WP", {R::RootToParam}},
    {"F5", {R::Aux5, ChangesState}},
    {"VORZEICHEN", {R::Sign}},
    {"FRAC", {R::FractionalPart}},
    {"EXPP", {R::ParamToPower}},
    {"GAMMALN", {R::GammaLn}},
    {"HEAVISIDE", {R::Heaviside}},
    {"SINW", {R::SineDegrees}},
    {"COSW", {R::CosineDegrees}},
    {"TANW", {R::TangentDegrees}},
    {"COTW", {R::CotangentDegrees}},
    {"ARCTANW", {R::InclinationAngle}},
    {"ARCSINW", {R::ArcSineAngle}},
    {"GSUMME", {R::NormalDistribution}},
    {"SN", {R::JacobiSn}},
    {"CN", {R::JacobiCn}},
    {"DN", {R::JacobiDn}},
    {"EULERPHI", {R::EulerPhi, !ChangesState, EulerPhiLimit}},
    {"AI", {R::AiryAi}},
    {"BI", {R::AiryBi}},
    {"ARCCOT", {R::ArcCotangent}},
    {"ARCSEC", {R::ArcSecant}},
    {"DIGAMMA", {R::Digamma}},
    {"TIME", {R::ClockTime}},
    {"ARCCSC", {R::ArcCosecant}},
    {"COTH", {R::HyperbolicCotangent, !ChangesState, CothLimit}},
    {"SZ", {R::TriangleWave}},
    {"W5", {R::FifthRoot}},
}};

// The rows name the keywords of KeywordList in its order, so each name's code is its own.
consteval bool FollowsKeywordList() {
    std::size_t at = 0;
    for (const TKeyword& keyword : Keywords) {
        if (KeywordList.substr(at, keyword.name.size()) != keyword.name) return false;
        if (FunctionCode(keyword.name) != static_cast<int>(at) + 1) return false;
        at += keyword.name.size() + 1;
    }
    return at == KeywordList.size() + 1;
}
static_assert(FollowsKeywordList());

} // namespace keyword_table

// The code of the first keyword that computes `routine`.
consteval int CodeOf(TKeywordRoutine routine) {
    for (const TKeyword& keyword : keyword_table::Keywords) {
        if (keyword.facts.routine == routine) return FunctionCode(keyword.name);
    }
    return 0;
}

// The facts of the keyword with `functionCode`; a code where none begins has routine None.
TKeywordFacts KeywordFacts(int functionCode);
