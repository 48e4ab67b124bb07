#include "mark_search.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

// Root finding stops at this width, relative to max(1, |x|).
constexpr double RootTolerance = 1e-12;
constexpr int MaxRootSteps = 80;
// Beyond this many sign changes the roots are only interpolated: marks that dense are a
// texture on the screen, and refining each would cost a pass many evaluations per column.
constexpr std::size_t MostRefinedRoots = 200;

using Real = long double;

double Scale(double x) {
    return std::max(1.0, std::fabs(x));
}

int SignOf(Real v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// The numerator of kappa' = (f'''(1 + f'^2) - 3 f' f''^2) / (1 + f'^2)^(5/2), and the size of
// its terms, below which its sign is rounding.
struct TVertexNumerator {
    Real Value = 0;
    Real Terms = 0;
};

TVertexNumerator VertexNumerator(const TJet& jet) {
    const Real d1 = jet.D1;
    const Real d2 = jet.D2;
    const Real d3 = jet.D3;
    const Real first = d3 * (1 + d1 * d1);
    const Real second = 3 * d1 * d2 * d2;
    return {first - second, std::fabs(first) + std::fabs(second)};
}

bool Usable(const TJetPoint& p) {
    return p.Defined && std::isfinite(p.Jet.D1) && std::isfinite(p.Jet.D2) &&
           std::isfinite(p.Jet.D3);
}

Real SecondDerivative(const TJet& jet) {
    return jet.D2;
}

Real VertexNumeratorValue(const TJet& jet) {
    return VertexNumerator(jet).Value;
}

// A sign above this many times the noise counts: the noise seen over three jittered
// evaluations may fall short of what the rounding can do.
constexpr Real NoiseMargin = 8;

// `sign`, the sign of `quantity` at p, if the rounding noise of the derivatives it is made of
// cannot explain it: its size against its largest change when the rounding of every step is
// jittered. A line written as a quotient has f'' and f''' of pure noise, whose signs mean
// nothing.
int SignAboveNoise(TJetSampler& sampler, const TJetPoint& p, Real (*quantity)(const TJet&),
                   int sign) {
    if (sign == 0) return 0;
    const Real value = quantity(p.Jet);
    Real noise = 0;
    for (const TJetPoint& jittered : sampler.Jittered(p.X)) {
        if (!jittered.SamePiece(p) || !Usable(jittered)) return 0; // noise that changes course
        noise = std::max(noise, std::fabs(quantity(jittered.Jet) - value));
    }
    return std::fabs(value) > NoiseMargin * noise ? sign : 0;
}

// The sign of the numerator at a grid point, in doubles: only a sign above rounding counts
// there, and one that overflows is no sign.
int VertexSign(const TJet& jet) {
    const double first = jet.D3 * (1 + jet.D1 * jet.D1);
    const double second = 3 * jet.D1 * jet.D2 * jet.D2;
    const double n = first - second;
    return std::fabs(n) > 1e-9 * (std::fabs(first) + std::fabs(second)) ? SignOf(n) : 0;
}

// At an inflection point kappa is 0 by definition, not the rounding left at the root.
TFinding MarkAt(TFindingKind kind, const TJetPoint& p) {
    const double kappa = kind == TFindingKind::Inflection ? 0 : CurvatureOf(p.Jet);
    return {.Kind = kind, .X = p.X, .F = p.Jet.F, .Kappa = kappa};
}

// The point of [lo, hi] where the line through (lo, a) and (hi, b) is 0, or the middle.
double Interpolated(double lo, double hi, Real a, Real b) {
    const double x = static_cast<double>(lo + (hi - lo) * (a / (a - b)));
    return x > lo && x < hi ? x : lo + (hi - lo) / 2;
}

// f'' = 0 between lo and hi, where it has opposite signs: Newton's method on f''' kept inside
// the bracket, halving where a step leaves it.
// A point where f, f' or f'' fails on the way means a break the grid did not show: no root.
std::optional<TJetPoint> InflectionRoot(TJetSampler& sampler, TJetPoint lo, TJetPoint hi) {
    const int loSign = SecondDerivativeSign(lo.Jet);
    double x = Interpolated(lo.X, hi.X, lo.Jet.D2, hi.Jet.D2);
    TJetPoint p = lo;
    for (int step = 0; step < MaxRootSteps && !sampler.Cancelled(); ++step) {
        if (!(x > lo.X && x < hi.X)) x = lo.X + (hi.X - lo.X) / 2;
        p = sampler.At(x);
        if (!Usable(p)) return std::nullopt;
        if (p.Jet.D2 == 0) break;
        (SignOf(p.Jet.D2) == loSign ? lo : hi) = p;
        const double newton = p.X - p.Jet.D2 / p.Jet.D3;
        if (hi.X - lo.X <= RootTolerance * Scale(x) ||
            std::fabs(newton - p.X) <= RootTolerance * Scale(x))
            break;
        x = newton;
    }
    return p;
}

// kappa' = 0 between lo and hi: the Illinois variant of regula falsi, as kappa'' is not known.
std::optional<TJetPoint> VertexRoot(TJetSampler& sampler, TJetPoint lo, TJetPoint hi) {
    Real a = VertexNumerator(lo.Jet).Value;
    Real b = VertexNumerator(hi.Jet).Value;
    int lastSide = 0;
    TJetPoint p = lo;
    for (int step = 0; step < MaxRootSteps && !sampler.Cancelled(); ++step) {
        p = sampler.At(Interpolated(lo.X, hi.X, a, b));
        if (!Usable(p)) return std::nullopt;
        const Real n = VertexNumerator(p.Jet).Value;
        if (n == 0) break;
        if (SignOf(n) == SignOf(a)) {
            lo = p;
            a = n;
            if (lastSide == -1) b /= 2;
            lastSide = -1;
        } else {
            hi = p;
            b = n;
            if (lastSide == 1) a /= 2;
            lastSide = 1;
        }
        if (hi.X - lo.X <= RootTolerance * Scale(p.X)) break;
    }
    return p;
}

// For each grid interval: whether a break lies in it. A jump of f'' alone parts the search as
// well: an inflection there is the break itself, and kappa' has no root across it.
std::vector<bool> PartedIntervals(std::size_t gridSize, const std::vector<TBreak>& breaks) {
    std::vector<bool> parted(gridSize, false);
    for (const TBreak& b : breaks)
        for (std::size_t i = b.Interval; i <= b.LastInterval && i < gridSize; ++i)
            parted[i] = true;
    return parted;
}

// A sign change of f'' across a jump of f'' where f' is continuous: X*ABS(X) at 0.
void AddInflectionsAtBreaks(const std::vector<TBreak>& breaks, std::vector<TFinding>& marks) {
    for (const TBreak& b : breaks) {
        if (b.Kind != TBreakKind::SecondDerivative) continue;
        const int left = SecondDerivativeSign(b.Left.Jet);
        const int right = SecondDerivativeSign(b.Right.Jet);
        if (left * right < 0)
            marks.push_back({.Kind = TFindingKind::Inflection, .X = b.X, .F = b.Left.Jet.F});
    }
}

struct TSignChange {
    std::size_t From = 0;
    std::size_t To = 0;
};

// A grid point where f, f' or f'' has no value parts the search like a break.
constexpr std::int8_t Unusable = 2;

template <class SignFunction>
std::vector<std::int8_t> Signs(const std::vector<TJetPoint>& grid, SignFunction sign) {
    std::vector<std::int8_t> signs(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i)
        signs[i] = Usable(grid[i]) ? static_cast<std::int8_t>(sign(grid[i].Jet)) : Unusable;
    return signs;
}

// Grid points of opposite sign with only zeros between them, inside stretches that `parted`
// does not cut.
std::vector<TSignChange> SignChanges(const std::vector<std::int8_t>& signs,
                                     const std::vector<bool>& parted) {
    std::vector<TSignChange> changes;
    int lastSign = 0;
    std::size_t lastSigned = 0;
    for (std::size_t i = 0; i < signs.size(); ++i) {
        if ((i > 0 && parted[i - 1]) || signs[i] == Unusable) lastSign = 0;
        const int s = signs[i];
        if (s == 0 || s == Unusable) continue;
        if (lastSign == -s) changes.push_back({lastSigned, i});
        lastSign = s;
        lastSigned = i;
    }
    return changes;
}

// The sign changes of `quantity` between grid points whose signs stand above its noise. The
// noise is measured only where a sign would make a change, again while a sign turns out to be
// noise: a few grid points for most formulas, each once.
template <class SignFunction>
std::vector<TSignChange> ChangesAboveNoise(TJetSampler& sampler, const std::vector<TJetPoint>& grid,
                                           const std::vector<bool>& parted,
                                           Real (*quantity)(const TJet&), SignFunction sign) {
    std::vector<std::int8_t> signs = Signs(grid, sign);
    std::vector<bool> measured(grid.size(), false);
    for (;;) {
        std::vector<TSignChange> changes = SignChanges(signs, parted);
        bool dropped = false; // a sign found to be noise, which may move or end a change
        for (const TSignChange& c : changes) {
            for (const std::size_t i : {c.From, c.To}) {
                if (measured[i] || sampler.Cancelled()) continue;
                measured[i] = true;
                const int sign = SignAboveNoise(sampler, grid[i], quantity, signs[i]);
                dropped = dropped || sign != signs[i];
                signs[i] = static_cast<std::int8_t>(sign);
            }
        }
        if (!dropped) return changes;
    }
}

template <class RootFunction>
void AddRoots(TJetSampler& sampler, const std::vector<TJetPoint>& grid,
              const std::vector<TSignChange>& changes, TFindingKind kind, RootFunction root,
              std::vector<TFinding>& marks) {
    const bool refined = changes.size() <= MostRefinedRoots;
    for (const TSignChange& c : changes) {
        if (sampler.Cancelled()) return;
        const TJetPoint& lo = grid[c.From];
        const TJetPoint& hi = grid[c.To];
        if (!refined) {
            marks.push_back(MarkAt(kind, lo));
            marks.back().X = lo.X + (hi.X - lo.X) / 2;
        } else if (const std::optional<TJetPoint> found = root(sampler, lo, hi)) {
            marks.push_back(MarkAt(kind, *found));
        }
    }
}

} // namespace

double CurvatureOf(const TJet& jet) {
    const Real d1 = jet.D1;
    const Real w = 1 + d1 * d1;
    return static_cast<double>(jet.D2 / (w * std::sqrt(w)));
}

int SecondDerivativeSign(const TJet& jet) {
    const double noise = 1e-13 * (1 + std::fabs(jet.F) + std::fabs(jet.D1));
    return std::fabs(jet.D2) > noise ? SignOf(jet.D2) : 0;
}

int SecondDerivativeSignAt(TJetSampler& sampler, const TJetPoint& p) {
    return SignAboveNoise(sampler, p, SecondDerivative, SecondDerivativeSign(p.Jet));
}

std::vector<TFinding> FindMarks(TJetSampler& sampler, const std::vector<TJetPoint>& grid,
                                const std::vector<TBreak>& breaks) {
    const std::vector<bool> parted = PartedIntervals(grid.size(), breaks);
    std::vector<TFinding> marks;
    AddInflectionsAtBreaks(breaks, marks);
    const auto second = [](const TJet& jet) { return SecondDerivativeSign(jet); };
    AddRoots(sampler, grid, ChangesAboveNoise(sampler, grid, parted, SecondDerivative, second),
             TFindingKind::Inflection, InflectionRoot, marks);
    AddRoots(sampler, grid,
             ChangesAboveNoise(sampler, grid, parted, VertexNumeratorValue, VertexSign),
             TFindingKind::Vertex, VertexRoot, marks);
    return marks;
}
