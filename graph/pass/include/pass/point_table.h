#pragma once
// The values at a few chosen abscissas, as the window's value-table panel lists them: f, its
// exact derivatives, the curvature and its radius, the slope of the plot's tangent, the slope
// of the normal and what f is like there.

#include "expr/curve_analysis.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What lies between A and B, where the plot's secant takes its slope, if it is no slope of f.
enum class TSecantSpan : std::uint8_t { Smooth, Pole, Jump };

// "über einen Pol hinweg", "über einen Sprung hinweg" in the language in use; empty for Smooth.
std::string SecantSpanText(TSecantSpan span);

// NaN marks a value that fails, is no number or does not exist at x.
struct TPointRow {
    static constexpr double None = std::numeric_limits<double>::quiet_NaN();

    double X = None; // NaN: a row without an abscissa, and nothing else in it
    double F = None;
    double D1 = None; // f', f'' and kappa from the jet, where f is smooth
    double D2 = None;
    double Kappa = None;
    double Radius = None; // 1 / |kappa|, where kappa is not 0
    // The slope the plot's readout gives for A at x: from f at x and 0,02 to the right, through
    // the rows the plot places them at.
    double TangentSlope = None;
    TSecantSpan TangentSpan = TSecantSpan::Smooth; // a pole or jump between x and B
    double NormalSlope = None;                     // -1 / f', where f is smooth and f' is not 0
    TPointKind Status = TPointKind::Smooth;
};

struct TPassSeries;

// The row at each of `xs` (an empty row for NaN), for the plot at `scaleFactor`. It evaluates on
// the series' evaluator and leaves its state as it found it, so that what the next pass draws
// does not depend on it; the rows of a formula without side effects are kept in the series for
// the next table. Nothing once the evaluator's watched flag is raised.
std::optional<std::vector<TPointRow>> PointTable(TPassSeries& series, std::string_view formula,
                                                 double scaleFactor, std::span<const double> xs);
