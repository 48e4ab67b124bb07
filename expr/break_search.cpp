#include "break_search.h"

#include "portable/portable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace {

// The one-sided jets are taken this far from a break, relative to max(1, |x|).
constexpr double NearDistance = 1e-7;
constexpr double NearerDistance = 1e-10;
// Where the jets that near are rounding noise, the sides are compared this far out as well.
constexpr double FarDistance = 1e-4;
// Bisection stops at this width, relative to max(1, |x|): far below what the plot shows and
// far above the spacing of doubles.
constexpr double LocateTolerance = 1e-13;
// The jets of two neighbours fit one smooth function when the trapezoidal rule with its end
// correction gives the change of f' to this share of the terms; for a smooth function the
// rule errs by h^5 f^(6) / 720.
constexpr double FitTolerance = 1e-3;
// A break must stand this many times above the rounding noise of the jets on its sides.
constexpr double NoiseMargin = 8;
// Below this share of f' a change of f' is rounding.
constexpr double FitNoise = 1e-12;
// Halvings of a grid interval whose jets do not fit before it is looked at as a pole.
constexpr int MaxFitDepth = 30;
// Closer to a pole by a factor of 1000, |f| grows by more than this share of itself, as
// even ln d does; a kernel's steps of rounding size (SI's series) do not.
constexpr double PoleGrowth = 1e-3;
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

// The side a step farther out: its near jet becomes the nearer one.
TSide FartherSide(TJetSampler& sampler, const TSide& side, double x, double direction) {
    return {sampler.At(x + direction * FarDistance * Scale(x)), side.Near};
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
    return near - far > 3 * slope * distance && near - far > PoleGrowth * far;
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

// Closer to a break by a factor of 1000, |f'| at least doubles where it has no bound: like
// |d|^(a-1) for a power a up to 0.9.
constexpr double SlopeGrowth = 2;

// |f'| grows towards the break faster than f'' a little further out allows: f' has no limit
// there, as that of a root at its zero.
bool SlopeGrowsWithoutBound(const TSide& side) {
    const double far = std::fabs(side.Near.Jet.D1);
    const double near = std::fabs(side.Nearer.Jet.D1);
    if (std::isnan(far) || std::isnan(near)) return false;
    if (std::isinf(near)) return true;
    const double bend = std::isfinite(side.Near.Jet.D2) ? std::fabs(side.Near.Jet.D2) : 0;
    const double distance = std::fabs(side.Near.X - side.Nearer.X);
    return near > SlopeGrowth * far && near - far > 3 * bend * distance;
}

// Where f is continuous and f' unbounded: a cusp if f' takes opposite signs on the two sides,
// a vertical tangent if it keeps its sign; a corner if it is bounded on one side only.
TBreakKind UnboundedSlope(const TSide& left, const TSide& right) {
    const bool leftGrows = SlopeGrowsWithoutBound(left);
    const bool rightGrows = SlopeGrowsWithoutBound(right);
    if (!leftGrows && !rightGrows) return TBreakKind::None;
    if (!leftGrows || !rightGrows) return TBreakKind::Kink;
    const bool sameSign = (left.Nearer.Jet.D1 > 0) == (right.Nearer.Jet.D1 > 0);
    return sameSign ? TBreakKind::Vertical : TBreakKind::Kink;
}

TBreakKind CompareSides(const TSide& leftSide, const TSide& rightSide, bool definedAtBreak) {
    const TJetPoint& left = leftSide.Nearer;
    const TJetPoint& right = rightSide.Nearer;
    const double spread = right.X - left.X;
    const TJet& l = left.Jet;
    const TJet& r = right.Jet;
    if (Differ(l.F, r.F, l.D1, r.D1, spread)) return TBreakKind::Jump;
    if (!definedAtBreak) return TBreakKind::Hole;
    if (const TBreakKind unbounded = UnboundedSlope(leftSide, rightSide);
        unbounded != TBreakKind::None)
        return unbounded;
    if (Differ(l.D1, r.D1, l.D2, r.D2, spread)) return TBreakKind::Kink;
    if (Differ(l.D2, r.D2, l.D3, r.D3, spread)) return TBreakKind::SecondDerivative;
    return TBreakKind::None;
}

// The part of the jet whose break makes a break of `kind`.
double TJet::*BrokenPart(TBreakKind kind) {
    switch (kind) {
    case TBreakKind::Jump: return &TJet::F;
    case TBreakKind::Kink:
    case TBreakKind::Vertical: return &TJet::D1;
    case TBreakKind::SecondDerivative: return &TJet::D2;
    default: return nullptr;
    }
}

// How far `part` of p's jet moves when the rounding of every step is jittered: its rounding
// noise, as large as f' and f'' of a line written as a quotient next to its gap.
double NoiseOf(TJetSampler& sampler, const TJetPoint& p, double TJet::*part) {
    double noise = 0;
    for (const TJetPoint& jittered : sampler.Jittered(p.X)) {
        if (!jittered.SamePiece(p)) return std::numeric_limits<double>::infinity();
        noise = std::max(noise, std::fabs(jittered.Jet.*part - p.Jet.*part));
    }
    return noise;
}

// A break that rounding noise on either side could explain is none: its size, the step
// between the sides or for a vertical tangent the slope, stands above the noise.
TBreakKind AboveNoise(TJetSampler& sampler, TBreakKind kind, const TSide& left,
                      const TSide& right) {
    double TJet::*part = BrokenPart(kind);
    if (part == nullptr) return kind;
    const double l = left.Nearer.Jet.*part;
    const double r = right.Nearer.Jet.*part;
    const double size =
        kind == TBreakKind::Vertical ? std::min(std::fabs(l), std::fabs(r)) : std::fabs(l - r);
    const double noise = NoiseOf(sampler, left.Nearer, part) + NoiseOf(sampler, right.Nearer, part);
    return size > NoiseMargin * noise ? kind : TBreakKind::None;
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
    const TBreakKind kind = CompareSides(left, right, definedAtBreak);
    const TBreakKind above = AboveNoise(sampler, kind, left, right);
    if (above != TBreakKind::None || kind == TBreakKind::None) return above;
    // The jets next to the break are rounding noise, as where the formula cancels to almost
    // nothing (SQRT(X^2+2*X+1) at -1): compare them farther out.
    const TSide farLeft = FartherSide(sampler, left, x, -1);
    const TSide farRight = FartherSide(sampler, right, x, 1);
    return AboveNoise(sampler, CompareSides(farLeft, farRight, definedAtBreak), farLeft, farRight);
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

// Doubles in their order as integers, so that halving the integers reaches neighbouring
// doubles in at most 64 steps, also across 0.
std::int64_t OrderKey(double x) {
    const auto bits = portable::bit_cast<std::int64_t>(x);
    return bits >= 0 ? bits : std::numeric_limits<std::int64_t>::min() - bits;
}

double FromOrderKey(std::int64_t key) {
    return portable::bit_cast<double>(key >= 0 ? key
                                               : std::numeric_limits<std::int64_t>::min() - key);
}

// How many doubles lie from a up to b, for a <= b.
std::uint64_t DoublesBetween(double a, double b) {
    return static_cast<std::uint64_t>(OrderKey(b)) - static_cast<std::uint64_t>(OrderKey(a));
}

// A single abscissa where f has no value, with f defined on the doubles next to it.
struct TSingleGap {
    TJetPoint Gap;
    TJetPoint Right; // the double after the gap
};

// A change of piece between two defined points may be a divisor's zero that no grid point
// hits, (X^2-1)/(X-1) at 1: halved down to neighbouring doubles, the gap is one of them.
std::optional<TSingleGap> FindSingleGap(TJetSampler& sampler, TJetPoint lo, TJetPoint hi) {
    if (!lo.Defined || !hi.Defined) return std::nullopt;
    for (int step = 0; step < 64 && sampler.MayRefine(); ++step) {
        const std::uint64_t width = DoublesBetween(lo.X, hi.X);
        if (width <= 1) break;
        TJetPoint m =
            sampler.At(FromOrderKey(OrderKey(lo.X) + static_cast<std::int64_t>(width / 2)));
        (m.SamePiece(lo) ? lo : hi) = std::move(m);
    }
    if (hi.Defined || DoublesBetween(lo.X, hi.X) != 1) return std::nullopt;
    TJetPoint right = sampler.At(FromOrderKey(OrderKey(hi.X) + 1));
    if (!right.Defined) return std::nullopt; // a sliver, not a single abscissa
    return TSingleGap{std::move(hi), std::move(right)};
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
    // Derivatives of rounding noise alone, as those of a line written as a quotient, fit.
    const double noise = FitNoise * (std::fabs(p.D1) + std::fabs(q.D1));
    return !(std::fabs(residual) > FitTolerance * terms + noise); // NaN: nothing to judge by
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
            if (const std::optional<TSingleGap> gap = FindSingleGap(sampler_, lo, hi)) {
                AddGap(gap->Gap);
                a = gap->Right;
            } else {
                Add(lo, hi, start, b);
                a = hi;
            }
            fit = false;
        }
        if (!a.Defined || !fit || !sampler_.MayRefine() || FitOneFunction(a, b)) return;
        if (depth >= MaxFitDepth) {
            Add(a, b, a, b);
            return;
        }
        const TJetPoint m = sampler_.At(a.X + (b.X - a.X) / 2);
        Examine(a, m, depth + 1, true);
        Examine(m, b, depth + 1, true);
    }

  private:
    TBreak Classified(const TJetPoint& lo, const TJetPoint& hi, const TJetPoint& a,
                      const TJetPoint& b) {
        TBreak found{.Interval = interval_, .LastInterval = interval_};
        const double x = lo.X + (hi.X - lo.X) / 2;
        const bool defined = lo.Defined && hi.Defined;
        found.Kind = Classify(sampler_, x, defined, found.Left, found.Right);
        found.X = BreakAbscissa(found.Kind, lo, hi, a, b);
        return found;
    }

    // Also where the jets stopped fitting without a change of piece: what Classify finds there
    // is the break, a pole or the corner, cusp or vertical tangent of a root's zero (SQRT(X^2)).
    void Add(const TJetPoint& lo, const TJetPoint& hi, const TJetPoint& a, const TJetPoint& b) {
        TBreak found = Classified(lo, hi, a, b);
        if (found.Kind == TBreakKind::None) return;
        if (found.Kind == TBreakKind::Hole) found.SinglePoint = UndefinedAlone(found.X);
        found_.push_back(found);
    }

    // f has no value at x and a value at the doubles on either side.
    bool UndefinedAlone(double x) {
        return !sampler_.At(x).Defined && sampler_.At(FromOrderKey(OrderKey(x) - 1)).Defined &&
               sampler_.At(FromOrderKey(OrderKey(x) + 1)).Defined;
    }

    // f has no value at the gap alone: a removable gap, a jump or a pole, said to lie there.
    void AddGap(const TJetPoint& gap) {
        TBreak found{
            .X = gap.X, .Interval = interval_, .LastInterval = interval_, .SinglePoint = true};
        found.Kind = Classify(sampler_, gap.X, false, found.Left, found.Right);
        if (found.Kind != TBreakKind::None) found_.push_back(found);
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

// A grid point where f has a value but no derivatives: a corner, cusp or vertical tangent
// that lies exactly on the grid, where no piece of the formula need change (SQRT(X^2) at 0).
void ExamineGridPoint(TJetSampler& sampler, const std::vector<TJetPoint>& grid, std::size_t i,
                      std::vector<TBreak>& breaks) {
    const TJetPoint& p = grid[i];
    if (!p.Defined || (std::isfinite(p.Jet.D1) && std::isfinite(p.Jet.D2))) return;
    TBreak found{.X = p.X, .Interval = i > 0 ? i - 1 : 0, .LastInterval = i};
    found.Kind = Classify(sampler, p.X, true, found.Left, found.Right);
    if (PartsTheCurve(found.Kind)) breaks.push_back(found);
}

// The nearest abscissa on one side of x, up to `reach` away, where f has a value; x itself
// if there is none.
double NearestDefined(TJetSampler& sampler, double x, double direction, double reach) {
    double inside = x;
    double distance = NearDistance * Scale(x);
    while (distance <= reach && sampler.MayRefine()) {
        const double probe = x + direction * distance;
        if (sampler.At(probe).Defined) {
            double outside = probe;
            for (int step = 0; step < 64 && sampler.MayRefine(); ++step) {
                const double mid = inside + (outside - inside) / 2;
                if (mid == inside || mid == outside) break;
                (sampler.At(mid).Defined ? outside : inside) = mid;
            }
            return outside;
        }
        inside = probe;
        distance *= 2;
    }
    return x;
}

// The language fails beyond its value limit, so a pole of even order is a sliver where f has
// no value: a pole if f reaches the limit at both of the sliver's edges.
bool PoleAcrossSliver(TJetSampler& sampler, double x) {
    const double reach = Scale(x);
    const double left = NearestDefined(sampler, x, -1, reach);
    if (left == x) return false;
    const double right = NearestDefined(sampler, x, 1, reach);
    if (right == x) return false;
    return std::fabs(sampler.At(left).Jet.F) >= NearLimit &&
           std::fabs(sampler.At(right).Jet.F) >= NearLimit;
}

// Points looked at one by one may spend this many evaluations on finding a sliver's edges.
constexpr std::size_t SliverBudget = 400;

} // namespace

TBreakKind ClassifyBreakAt(TJetSampler& sampler, const TJetPoint& at, TJetPoint& left,
                           TJetPoint& right) {
    const TBreakKind kind = Classify(sampler, at.X, at.Defined, left, right);
    if (kind != TBreakKind::None || at.Defined || left.Defined || right.Defined) return kind;
    sampler.SetRefineBudget(SliverBudget);
    return PoleAcrossSliver(sampler, at.X) ? TBreakKind::Pole : TBreakKind::None;
}

std::vector<TBreak> FindBreaks(TJetSampler& sampler, const std::vector<TJetPoint>& grid) {
    std::vector<TBreak> breaks;
    for (std::size_t i = 0; i + 1 < grid.size() && !sampler.Cancelled(); ++i)
        TBreakSearch(sampler, i, breaks).Examine(grid[i], grid[i + 1], 0, true);
    for (std::size_t i = 0; i < grid.size() && sampler.MayRefine(); ++i)
        ExamineGridPoint(sampler, grid, i, breaks);
    portable::stable_sort(breaks, {}, &TBreak::X);
    DropRepeats(breaks);
    if (grid.size() >= 2) JoinPoles(breaks, grid[1].X - grid[0].X);
    return breaks;
}
