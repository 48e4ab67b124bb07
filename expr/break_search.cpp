#include "break_search.h"

#include "portable/portable.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Bisection stops at this width, relative to max(1, |x|): far below what the plot shows and
// far above the spacing of doubles.
constexpr double LocateTolerance = 1e-13;
// The one-sided jets are taken this far from a break, relative to max(1, |x|).
constexpr double NearDistance = 1e-7;
constexpr double NearerDistance = 1e-10;
// The jets of two neighbours fit one smooth function when the trapezoidal rule with its end
// correction gives the change of f' to this share of the terms; for a smooth function the
// rule errs by h^5 f^(6) / 720.
constexpr double FitTolerance = 1e-3;
// Halvings of a grid interval whose jets do not fit before it is looked at as a pole.
constexpr int MaxFitDepth = 30;
// Values this close to the language's limit stand for a value beyond it.
constexpr double NearLimit = ValueLimit / 10;

double Scale(double x) {
    return std::max(1.0, std::fabs(x));
}

struct TSide {
    TJetPoint Near;
    TJetPoint Nearer;
};

TSide SideOf(TJetSampler& sampler, double x, double direction) {
    const double scale = Scale(x);
    return {sampler.At(x + direction * NearDistance * scale),
            sampler.At(x + direction * NearerDistance * scale)};
}

// |f| grows towards the break faster than its slope a little further out allows: like
// 1/d or ln d, not like a bounded function.
bool GrowsWithoutBound(const TSide& side) {
    if (!side.Near.Defined || !side.Nearer.Defined) return false;
    const double far = std::fabs(side.Near.Jet.F);
    const double near = std::fabs(side.Nearer.Jet.F);
    if (near >= NearLimit) return true;
    const double slope = std::isfinite(side.Near.Jet.D1) ? std::fabs(side.Near.Jet.D1) : 0;
    const double distance = std::fabs(side.Near.X - side.Nearer.X);
    return near > far && near - far > 3 * slope * distance;
}

bool IsPole(const TSide& left, const TSide& right) {
    const bool leftGrows = GrowsWithoutBound(left);
    const bool rightGrows = GrowsWithoutBound(right);
    if (leftGrows && rightGrows) return true;
    if (leftGrows) return right.Nearer.Defined || std::fabs(left.Nearer.Jet.F) >= NearLimit;
    if (rightGrows) return left.Nearer.Defined || std::fabs(right.Nearer.Jet.F) >= NearLimit;
    return false;
}

// The two values differ by more than rounding and the distance `spread` with slope `slope`
// allow: a tolerance relative to the values, so that a jump of 1e-9 in a function of that
// size counts as much as a jump of 1 in one of size 1.
bool Differ(double a, double b, double slopeA, double slopeB, double spread) {
    const double slope = std::fabs(slopeA) + std::fabs(slopeB);
    const double allowed =
        1e-7 * (std::fabs(a) + std::fabs(b)) + (std::isfinite(slope) ? 8 * spread * slope : 0);
    return std::fabs(a - b) > allowed;
}

TBreakKind CompareSides(const TJetPoint& left, const TJetPoint& right, bool definedAtBreak) {
    const double spread = right.X - left.X;
    const TJet& l = left.Jet;
    const TJet& r = right.Jet;
    if (Differ(l.F, r.F, l.D1, r.D1, spread)) return TBreakKind::Jump;
    if (!definedAtBreak) return TBreakKind::Hole;
    if (Differ(l.D1, r.D1, l.D2, r.D2, spread)) return TBreakKind::Kink;
    if (Differ(l.D2, r.D2, l.D3, r.D3, spread)) return TBreakKind::SecondDerivative;
    return TBreakKind::None;
}

TBreakKind Classify(TJetSampler& sampler, double x, bool definedAtBreak, TJetPoint& leftJet,
                    TJetPoint& rightJet) {
    const TSide left = SideOf(sampler, x, -1);
    const TSide right = SideOf(sampler, x, 1);
    leftJet = left.Nearer;
    rightJet = right.Nearer;
    if (IsPole(left, right)) return TBreakKind::Pole;
    const bool leftDefined = left.Nearer.Defined;
    const bool rightDefined = right.Nearer.Defined;
    if (leftDefined && !rightDefined) return TBreakKind::UndefinedFrom;
    if (!leftDefined && rightDefined) return TBreakKind::UndefinedTo;
    if (!leftDefined) return TBreakKind::None;
    return CompareSides(left.Nearer, right.Nearer, definedAtBreak);
}

// Halves [lo, hi] around a change of piece until it is narrower than the tolerance.
std::pair<TJetPoint, TJetPoint> LocateChange(TJetSampler& sampler, TJetPoint lo, TJetPoint hi) {
    for (int step = 0; step < 200 && !sampler.Cancelled(); ++step) {
        const double width = hi.X - lo.X;
        if (width <= LocateTolerance * Scale(lo.X)) break;
        const double mid = lo.X + width / 2;
        if (!(mid > lo.X && mid < hi.X)) break;
        TJetPoint m = sampler.At(mid);
        (m.SamePiece(lo) ? lo : hi) = std::move(m);
    }
    return {lo, hi};
}

// Where the break is said to lie: a grid point that the bracket closed on, else the defined
// side of a domain end, the undefined point of a hole, or the middle.
double BreakAbscissa(TBreakKind kind, const TJetPoint& lo, const TJetPoint& hi, const TJetPoint& a,
                     const TJetPoint& b) {
    if (lo.X == a.X || hi.X == a.X) return a.X;
    if (lo.X == b.X || hi.X == b.X) return b.X;
    switch (kind) {
    case TBreakKind::UndefinedFrom: return lo.X;
    case TBreakKind::UndefinedTo: return hi.X;
    case TBreakKind::Hole: return lo.Defined ? hi.X : lo.X;
    default: break;
    }
    return lo.X + (hi.X - lo.X) / 2;
}

// The change of f' from a to b against the trapezoidal rule on f'' with its end correction;
// doubles suffice for a tolerance of 1e-3, and overflow only lets the jets pass.
bool FitOneFunction(const TJetPoint& a, const TJetPoint& b) {
    const double h = b.X - a.X;
    const TJet& p = a.Jet;
    const TJet& q = b.Jet;
    const double residual = (q.D1 - p.D1) - h / 2 * (p.D2 + q.D2) + h * h / 12 * (q.D3 - p.D3);
    const double terms = std::fabs(q.D1 - p.D1) + h / 2 * (std::fabs(p.D2) + std::fabs(q.D2)) +
                         h * h / 12 * (std::fabs(p.D3) + std::fabs(q.D3));
    return !(std::fabs(residual) > FitTolerance * terms); // NaN: nothing to judge by
}

class TBreakSearch {
  public:
    TBreakSearch(TJetSampler& sampler, std::size_t interval, std::vector<TBreak>& found)
        : sampler_(sampler), interval_(interval), found_(found) {}

    // `fit`: check that jets on one piece fit one function; not next to a located break,
    // where a pole's jets never do. Changes of piece are taken one after the other, so that
    // a formula with many of them in one interval costs budget, not stack.
    void Examine(const TJetPoint& start, const TJetPoint& b, int depth, bool fit) {
        TJetPoint a = start;
        while (!a.SamePiece(b)) {
            if ((!a.Defined && !b.Defined) || !sampler_.MayRefine()) return;
            const auto [lo, hi] = LocateChange(sampler_, a, b);
            Add(lo, hi, start, b, false);
            a = hi;
            fit = false;
        }
        if (!a.Defined || !fit || !sampler_.MayRefine() || FitOneFunction(a, b)) return;
        if (depth >= MaxFitDepth) {
            Add(a, b, a, b, true);
            return;
        }
        const TJetPoint m = sampler_.At(a.X + (b.X - a.X) / 2);
        Examine(a, m, depth + 1, true);
        Examine(m, b, depth + 1, true);
    }

  private:
    void Add(const TJetPoint& lo, const TJetPoint& hi, const TJetPoint& a, const TJetPoint& b,
             bool polesOnly) {
        TBreak found{.Interval = interval_, .LastInterval = interval_};
        const double x = lo.X + (hi.X - lo.X) / 2;
        const bool defined = lo.Defined && hi.Defined;
        found.Kind = Classify(sampler_, x, defined, found.Left, found.Right);
        if (found.Kind == TBreakKind::None) return;
        if (polesOnly && found.Kind != TBreakKind::Pole) return;
        found.X = BreakAbscissa(found.Kind, lo, hi, a, b);
        found_.push_back(found);
    }

    TJetSampler& sampler_;
    std::size_t interval_;
    std::vector<TBreak>& found_;
};

// The language fails beyond its value limit, so a pole may show as two poles around a sliver
// where f is undefined; two poles closer than a grid step are one.
void JoinPoles(std::vector<TBreak>& breaks, double gridStep) {
    std::vector<TBreak> joined;
    for (const TBreak& b : breaks) {
        if (!joined.empty() && joined.back().Kind == TBreakKind::Pole &&
            !joined.back().Right.Defined && b.Kind == TBreakKind::Pole &&
            b.X - joined.back().X < gridStep) {
            joined.back().X = joined.back().X + (b.X - joined.back().X) / 2;
            joined.back().Right = b.Right;
            joined.back().LastInterval = b.LastInterval;
            continue;
        }
        joined.push_back(b);
    }
    breaks = std::move(joined);
}

// The same break found from both of its neighbouring intervals.
void DropRepeats(std::vector<TBreak>& breaks) {
    const auto same = [](const TBreak& a, const TBreak& b) {
        return a.Kind == b.Kind && std::fabs(a.X - b.X) <= 1e-9 * Scale(a.X);
    };
    breaks.erase(std::unique(breaks.begin(), breaks.end(), same), breaks.end());
}

} // namespace

TBreakKind ClassifyBreakAt(TJetSampler& sampler, const TJetPoint& at, TJetPoint& left,
                           TJetPoint& right) {
    return Classify(sampler, at.X, at.Defined, left, right);
}

std::vector<TBreak> FindBreaks(TJetSampler& sampler, const std::vector<TJetPoint>& grid) {
    std::vector<TBreak> breaks;
    for (std::size_t i = 0; i + 1 < grid.size() && !sampler.Cancelled(); ++i)
        TBreakSearch(sampler, i, breaks).Examine(grid[i], grid[i + 1], 0, true);
    portable::stable_sort(breaks, {}, &TBreak::X);
    DropRepeats(breaks);
    if (grid.size() >= 2) JoinPoles(breaks, grid[1].X - grid[0].X);
    return breaks;
}
