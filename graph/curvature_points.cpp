#include "curvature_points.h"

#include <cmath>
#include <cstddef>

namespace {

int SignOf(double kappa) {
    if (kappa > StraightCurvature) return 1;
    return kappa < -StraightCurvature ? -1 : 0;
}

// The crossing of zero between the signed columns `from` and `to`, with only (near) zeros
// between them, interpolated between the two.
TCurvaturePoint Crossing(std::span<const TKappaSample> samples, std::size_t from, std::size_t to,
                         int firstColumn) {
    const double a = samples[from].Kappa;
    const double b = samples[to].Kappa;
    const double at = static_cast<double>(from) + static_cast<double>(to - from) * a / (a - b);
    const double column = std::floor(at);
    return {firstColumn + static_cast<int>(column), at - column};
}

void FindInflections(std::span<const TKappaSample> samples, int firstColumn,
                     std::vector<TCurvaturePoint>& found) {
    int lastSign = 0; // 0: no signed column since the last unusable one
    std::size_t lastSigned = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (!samples[i].Usable) {
            lastSign = 0;
            continue;
        }
        const int sign = SignOf(samples[i].Kappa);
        if (sign == 0) continue;
        if (lastSign == -sign) found.push_back(Crossing(samples, lastSigned, i, firstColumn));
        lastSign = sign;
        lastSigned = i;
    }
}

// A run of usable columns of equal magnitude that rises from the column before it and falls
// to the one after it is a vertex, in the run's middle.
void FindVertices(std::span<const TKappaSample> samples, int firstColumn,
                  std::vector<TCurvaturePoint>& found) {
    bool rising = false; // the magnitude rose into the current run from a usable column
    std::size_t runStart = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (!samples[i].Usable || !samples[i - 1].Usable) {
            rising = false;
            runStart = i;
            continue;
        }
        const double before = std::fabs(samples[i - 1].Kappa);
        const double now = std::fabs(samples[i].Kappa);
        if (now == before) continue;
        if (now < before && rising && before > StraightCurvature)
            found.push_back({firstColumn + static_cast<int>((runStart + i - 1) / 2), 0});
        rising = now > before;
        runStart = i;
    }
}

} // namespace

TCurvaturePoints FindCurvaturePoints(std::span<const TKappaSample> samples, int firstColumn) {
    TCurvaturePoints points;
    FindInflections(samples, firstColumn, points.Inflections);
    FindVertices(samples, firstColumn, points.Vertices);
    return points;
}
