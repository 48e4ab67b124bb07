#pragma once
// What a lesson on curvature looks at, found from the jets of the formula itself: where f has
// poles, jumps and kinks, where it is undefined, its inflection points and its vertices, and
// the curvature, circle and normal at one point.
//
// Each analysis starts every evaluation from the evaluator's state as it found it and leaves
// that state behind, so it changes nothing that a drawing pass computes.

#include "expr/jet.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

enum class TFindingKind : std::uint8_t {
    Inflection,    // f'' changes sign where f and f' are continuous
    Vertex,        // kappa' = 0 inside a stretch where f, f' and f'' are continuous
    Pole,          // |f| grows without bound
    Jump,          // f is bounded but not continuous
    Kink,          // f is continuous, f' is not: a corner, or a cusp where |f'| grows
    Vertical,      // f is continuous, f' grows without bound with one sign: a vertical tangent
    UndefinedFrom, // f is undefined from x on (to the right)
    UndefinedTo,   // f is undefined up to x (from the left)
};

// "inflection", "vertex", "pole", "jump", "kink", "vertical", "undefined-from",
// "undefined-to".
std::string_view FindingKindName(TFindingKind kind);

struct TFinding {
    TFindingKind Kind = TFindingKind::Inflection;
    double X = 0;
    // For inflections and vertices; at a removable gap, a single x where f has no value, the
    // limit of f there (NaN for a sliver too narrow to see its sides, which the language's
    // limits leave).
    double F = 0;
    double Kappa = 0; // for inflections and vertices
};

struct TCurveAnalysis {
    std::vector<TFinding> Findings; // in increasing x
    // The formula draws random numbers (MCARLO): nothing was analysed.
    bool Declined = false;
    // f at each abscissa of the grid and the status it left, as EvaluateFormula gives them
    // from the state the analysis found; empty unless the whole grid was evaluated.
    std::vector<double> Values;
    std::vector<TEvalStatus> Statuses;
};

// Analyses f over the sampling grid `xs` (increasing, about one pixel column apart): the
// breaks between neighbouring abscissas and the marks inside the stretches between breaks.
// Evaluates on `evaluator`, whose state it leaves as it found it; the evaluator's watched flag,
// once raised, ends the work early with what was found so far.
TCurveAnalysis AnalyseCurve(TEvaluator& evaluator, std::string_view formula,
                            std::span<const double> xs);

// What f is like at one point.
enum class TPointKind : std::uint8_t {
    Smooth,            // f, f' and f'' exist: the jet holds them
    Undefined,         // f itself fails at x
    NotDifferentiable, // a corner, a cusp or a domain end point at x
    Vertical,          // f is continuous at x and its tangent there is vertical
    Jump,              // f is not continuous at x
    Pole,              // x is a pole of f
    Declined,          // MCARLO: nothing is known
};

struct TPointAnalysis {
    TPointKind Kind = TPointKind::Smooth;
    bool Defined = false; // f has a value at x itself
    TJet Jet;             // at x, for Smooth
    // kappa = f'' / (1 + f'^2)^(3/2); for Smooth.
    double Kappa = 0;
    // f'' changes sign at x (f''(x) = 0 with opposite signs on either side).
    bool Inflection = false;
};

// The analysis at `x` alone, looking a tiny distance to either side for breaks.
TPointAnalysis AnalysePoint(TEvaluator& evaluator, std::string_view formula, double x);

// The osculating circle and the normal at a smooth point with kappa != 0.
struct TOsculatingCircle {
    double Radius = 0;  // 1 / |kappa|
    double CentreX = 0; // M = A + n / kappa, n the unit normal (-f', 1) / sqrt(1 + f'^2)
    double CentreY = 0;
};
TOsculatingCircle OsculatingCircleAt(double x, const TJet& jet, double kappa);
