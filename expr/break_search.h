#pragma once
// Where f, f' or f'' stops being continuous between two abscissas, or f stops being defined:
// found where the formula changes its piece and refined by bisection, or where the jets at two
// neighbours do not fit one smooth function and bisection leads to a pole.

#include "jet_sampler.h"

#include <cstddef>
#include <cstdint>
#include <vector>

enum class TBreakKind : std::uint8_t {
    None,
    Pole,
    Jump,
    Kink,             // f continuous, f' not: a corner, or a cusp where f' grows both ways
    Vertical,         // f continuous, f' grows without bound with one sign on either side
    SecondDerivative, // f and f' continuous, f'' not
    UndefinedFrom,    // defined on the left, undefined on the right
    UndefinedTo,      // undefined on the left, defined on the right
    Hole,             // undefined at a point with the same limits on either side
};

struct TBreak {
    TBreakKind Kind = TBreakKind::None;
    double X = 0;
    TJetPoint Left; // a tiny distance to either side
    TJetPoint Right;
    // Between grid points Interval and LastInterval + 1: a pole that the language's limits
    // split may span two grid intervals.
    std::size_t Interval = 0;
    std::size_t LastInterval = 0;
    // A Hole at X alone, f defined on the doubles next to it, rather than a sliver narrower
    // than the distance the sides are taken at.
    bool SinglePoint = false;
};

// What kind of break lies at x, from the jets a tiny distance to either side of it; `at` is
// the jet at x itself.
TBreakKind ClassifyBreakAt(TJetSampler& sampler, const TJetPoint& at, TJetPoint& left,
                           TJetPoint& right);

// The breaks between neighbouring grid points, in increasing x; poles that the language's
// limits split in two are joined.
std::vector<TBreak> FindBreaks(TJetSampler& sampler, const std::vector<TJetPoint>& grid);

// A break that parts the curve: anything but a jump of f'' alone.
inline bool PartsTheCurve(TBreakKind kind) {
    return kind != TBreakKind::None && kind != TBreakKind::SecondDerivative;
}
