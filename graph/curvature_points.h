#pragma once
// Where the curvature changes sign (inflection points) and where its magnitude is largest
// nearby (vertices), from its values at consecutive columns.

#include <span>
#include <vector>

// The curvature at one column; unusable where it is not finite or f failed there.
struct TKappaSample {
    double Kappa = 0;
    bool Usable = false;
};

// A found point: its column, and for an inflection point the fraction of a column beyond it
// where the curvature crosses zero.
struct TCurvaturePoint {
    int Column = 0;
    double Offset = 0;
};

struct TCurvaturePoints {
    std::vector<TCurvaturePoint> Inflections;
    std::vector<TCurvaturePoint> Vertices;
};

// Curvatures of at most this magnitude count as none: differences of rounded values leave
// such noise where the graph is straight.
inline constexpr double StraightCurvature = 1e-7;

// `samples[i]` is the curvature at column firstColumn + i. Unusable columns part the
// sequence: no point is found across them.
TCurvaturePoints FindCurvaturePoints(std::span<const TKappaSample> samples, int firstColumn);
