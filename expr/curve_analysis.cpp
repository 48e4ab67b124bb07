/*
 * Samples a formula's jets over a grid, or around one point, and reports where the curve breaks,
 * bends or has marks. For a curve, the grid is sampled first, breaks are sought between its
 * neighbours, and the marks search then gets both grid and breaks; the findings are clipped to the
 * range and sorted by X. For a point, the break classification decides the kind, and only a smooth
 * point goes on to inflection and curvature.
 */
#include "expr/curve_analysis.h"

#include "break_search.h"
#include "jet_sampler.h"
#include "mark_search.h"
#include "portable/portable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Refining what the grid showed may cost this many evaluations per grid point, and a few
// hundred besides for the breaks of a formula that has only a handful.
constexpr std::size_t RefinementsPerPoint = 4;
constexpr std::size_t RefinementsBesides = 400;
// Where f'' is 0 at a point, its signs this far to either side, relative to max(1, |x|), tell
// an inflection from a flat vertex such as that of X^4.
constexpr double InflectionProbe = 1e-3;

// Hole gives nothing here because it needs two findings, which AddBreakFindings makes itself. A
// jump of f'' alone does not part the curve and gives none either.
std::optional<TFindingKind> FindingOf(TBreakKind kind) {
    switch (kind) {
    case TBreakKind::Pole: return TFindingKind::Pole;
    case TBreakKind::Jump: return TFindingKind::Jump;
    case TBreakKind::Kink: return TFindingKind::Kink;
    case TBreakKind::Vertical: return TFindingKind::Vertical;
    case TBreakKind::UndefinedFrom: return TFindingKind::UndefinedFrom;
    case TBreakKind::UndefinedTo: return TFindingKind::UndefinedTo;
    default: return std::nullopt;
    }
}

void AddBreakFindings(const std::vector<TBreak>& breaks, std::vector<TFinding>& findings) {
    for (const TBreak& b : breaks) {
        if (b.Kind == TBreakKind::Hole) {
            // Half the difference is added to the left value, since the sum of two huge values
            // could overflow: sides 0.9 and 1.1 give 1.0. A sliver wider than one point gets NaN,
            // having no single limit to show.
            const double limit = b.SinglePoint ? b.Left.Jet.F + (b.Right.Jet.F - b.Left.Jet.F) / 2
                                               : std::numeric_limits<double>::quiet_NaN();
            findings.push_back({.Kind = TFindingKind::UndefinedFrom, .X = b.X, .F = limit});
            findings.push_back({.Kind = TFindingKind::UndefinedTo, .X = b.X, .F = limit});
        } else if (const auto kind = FindingOf(b.Kind)) {
            findings.push_back({.Kind = *kind, .X = b.X});
        }
    }
}

// Pole and Jump are settled before `defined` is looked at, so 1/X at 0 is a Pole although it has
// no value there. A defined point with only a jump of f'' counts as Smooth, which lets
// AnalysePoint go on to test it for an inflection.
TPointKind PointKindOf(TBreakKind kind, bool defined) {
    switch (kind) {
    case TBreakKind::Pole: return TPointKind::Pole;
    case TBreakKind::Jump: return TPointKind::Jump;
    default: break;
    }
    if (!defined) return TPointKind::Undefined;
    switch (kind) {
    case TBreakKind::Vertical: return TPointKind::Vertical;
    case TBreakKind::Kink:
    case TBreakKind::UndefinedFrom:
    case TBreakKind::UndefinedTo: return TPointKind::NotDifferentiable;
    default: return TPointKind::Smooth;
    }
}

bool Differentiable(const TJet& jet) {
    return std::isfinite(jet.D1) && std::isfinite(jet.D2);
}

// f'' changes sign at x: across a jump of f'' there, or through a zero of f''.
bool InflectionAt(TJetSampler& sampler, const TJetPoint& at, TBreakKind kind, const TJetPoint& left,
                  const TJetPoint& right) {
    // A sign of 0 on either side makes the product 0, so only strictly opposite signs count.
    if (kind == TBreakKind::SecondDerivative)
        return SecondDerivativeSign(left.Jet) * SecondDerivativeSign(right.Jet) < 0;
    if (SecondDerivativeSignAt(sampler, at) != 0) return false;
    // The step grows with the abscissa: 0.001 at X = 0.5, but 0.2 at X = 200. For X^3 at 0 the
    // signs are -1 and 1, an inflection; for X^4 both are 1, so it is none.
    const double probe = InflectionProbe * std::max(1.0, std::fabs(at.X));
    const TJetPoint before = sampler.At(at.X - probe);
    const TJetPoint after = sampler.At(at.X + probe);
    return before.Defined && after.Defined &&
           SecondDerivativeSignAt(sampler, before) * SecondDerivativeSignAt(sampler, after) < 0;
}

} // namespace

std::string_view FindingKindName(TFindingKind kind) {
    // The kind's number is the index, unchecked, so the names must keep the order of TFindingKind
    // and a new kind needs its name here.
    constexpr std::array<std::string_view, 8> names = {"inflection",     "vertex",      "pole",
                                                       "jump",           "kink",        "vertical",
                                                       "undefined-from", "undefined-to"};
    return names[static_cast<std::size_t>(kind)];
}

TCurveAnalysis AnalyseCurve(TEvaluator& evaluator, std::string_view formula,
                            std::span<const double> xs) {
    TCurveAnalysis analysis;
    TJetSampler sampler(evaluator, formula);
    std::vector<TJetPoint> grid;
    grid.reserve(xs.size());
    analysis.Values.reserve(xs.size());
    analysis.Statuses.reserve(xs.size());
    // Values and Statuses are copied only after the whole grid is sampled, so a cancelled or
    // declined analysis returns them empty, and only the decline sets a flag.
    for (const double x : xs) {
        if (sampler.Cancelled()) return analysis;
        grid.push_back(sampler.At(x));
        if (grid.back().Declined) {
            analysis.Declined = true;
            return analysis;
        }
    }
    for (const TJetPoint& p : grid) {
        analysis.Values.push_back(p.Jet.F);
        analysis.Statuses.push_back(p.Status);
    }
    // Set before the two searches that refine: a grid of 500 points allows 4 * 500 + 400 = 2400.
    sampler.SetRefineBudget(RefinementsPerPoint * grid.size() + RefinementsBesides);
    const std::vector<TBreak> breaks = FindBreaks(sampler, grid);
    AddBreakFindings(breaks, analysis.Findings);
    const std::vector<TFinding> marks = FindMarks(sampler, grid, breaks);
    analysis.Findings.insert(analysis.Findings.end(), marks.begin(), marks.end());
    // front() and back() need at least one abscissa. The range test assumes xs increases, and its
    // negated form also drops a finding whose X is NaN, which would upset the sort.
    if (!xs.empty()) {
        std::erase_if(analysis.Findings,
                      [&](const TFinding& f) { return !(f.X >= xs.front() && f.X <= xs.back()); });
    }
    // Stability matters at equal X: a hole's UndefinedFrom stays ahead of its UndefinedTo, and
    // breaks stay ahead of marks.
    portable::stable_sort(analysis.Findings, {}, &TFinding::X);
    return analysis;
}

TPointAnalysis AnalysePoint(TEvaluator& evaluator, std::string_view formula, double x) {
    TJetSampler sampler(evaluator, formula);
    const TJetPoint at = sampler.At(x);
    if (at.Declined) return {.Kind = TPointKind::Declined};
    TJetPoint left;
    TJetPoint right;
    const TBreakKind kind = ClassifyBreakAt(sampler, at, left, right);
    TPointAnalysis point{
        .Kind = PointKindOf(kind, at.Defined), .Defined = at.Defined, .Jet = at.Jet};
    if (point.Kind != TPointKind::Smooth) return point;
    // The sides can fit together while the jet at the point itself has an infinite or NaN
    // derivative, which would spoil the curvature.
    if (!Differentiable(at.Jet)) {
        point.Kind = TPointKind::NotDifferentiable;
        return point;
    }
    point.Inflection = InflectionAt(sampler, at, kind, left, right);
    // f'' = 0 to rounding is no curvature, not a circle of a radius made of rounding.
    point.Kappa =
        point.Inflection || SecondDerivativeSignAt(sampler, at) == 0 ? 0 : CurvatureOf(at.Jet);
    return point;
}

// kappa must not be 0, which AnalysePoint returns for an inflection or a flat point. Its sign
// picks the side: slope 0 and kappa 2 at (0, 0) give radius 0.5 and centre (0, 0.5), while kappa
// -2 puts the centre at (0, -0.5).
TOsculatingCircle OsculatingCircleAt(double x, const TJet& jet, double kappa) {
    using Real = long double;
    const Real slope = jet.D1;
    const Real length = std::sqrt(1 + slope * slope);
    return {.Radius = static_cast<double>(1 / std::fabs(Real(kappa))),
            .CentreX = static_cast<double>(x - slope / (kappa * length)),
            .CentreY = static_cast<double>(jet.F + 1 / (kappa * length))};
}
