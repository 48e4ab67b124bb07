#include "trigonometric_functions.h"

#include "elementary_functions.h"
#include "specfun/platform_trig.h"

#include <cmath>
#include <numbers>

namespace {

// The arithmetic around the platform functions stays extended; the functions themselves take
// their argument rounded to a double and give a double.
using Real = long double;
constexpr Real Pi = std::numbers::pi_v<Real>;

// The angle in radians, rounded to a double.
double Radians(double degrees) {
    return static_cast<double>(degrees * Pi / 180);
}

// tan w, or 0 where cos w is 0.
double TangentOrZero(double w) {
    return PlatformCos(w) == 0 ? 0 : std::tan(w);
}

// cos w / sin w, or 0 where sin w is 0.
double CotangentOrZero(double w) {
    const double s = PlatformSin(w);
    return s == 0 ? 0 : static_cast<double>(Real(PlatformCos(w)) / s);
}

} // namespace

double Sine(double v, TEvaluatorState&) {
    return PlatformSin(v);
}

double Cosine(double v, TEvaluatorState&) {
    return PlatformCos(v);
}

double Tangent(double v, TEvaluatorState&) {
    return TangentOrZero(v);
}

double Cotangent(double v, TEvaluatorState&) {
    return CotangentOrZero(v);
}

double Secant(double v, TEvaluatorState& state) {
    const double c = PlatformCos(v);
    return c == 0 ? DomainError(state) : static_cast<double>(1 / Real(c));
}

double Cosecant(double v, TEvaluatorState& state) {
    const double s = PlatformSin(v);
    return s == 0 ? DomainError(state) : static_cast<double>(1 / Real(s));
}

double SineDegrees(double v, TEvaluatorState&) {
    return PlatformSin(Radians(v));
}

double CosineDegrees(double v, TEvaluatorState&) {
    return PlatformCos(Radians(v));
}

double TangentDegrees(double v, TEvaluatorState&) {
    return TangentOrZero(Radians(v));
}

double CotangentDegrees(double v, TEvaluatorState&) {
    return CotangentOrZero(Radians(v));
}

double ArcSine(double v, TEvaluatorState& state) {
    if (std::fabs(v) < 1) return std::asin(v);
    if (v == 1) return static_cast<double>(Pi / 2);
    if (v == -1) return static_cast<double>(-Pi / 2);
    return DomainError(state);
}

double ArcCosine(double v, TEvaluatorState& state) {
    return std::fabs(v) <= 1 ? std::acos(v) : DomainError(state);
}

double ArcTangent(double v, TEvaluatorState&) {
    return std::atan(v);
}

double ArcCotangent(double v, TEvaluatorState&) {
    if (std::fabs(v) <= 1e-10) return static_cast<double>(Pi / 2 - std::atan(v));
    return std::atan(static_cast<double>(1 / Real(v)));
}

double ArcSecant(double v, TEvaluatorState& state) {
    if (std::fabs(v) < 1) return DomainError(state);
    const double t = std::atan(static_cast<double>(std::sqrt((Real(v) - 1) * (Real(v) + 1))));
    return v > 0 ? t : static_cast<double>(Pi - t);
}

double ArcCosecant(double v, TEvaluatorState& state) {
    return v >= 1 || v <= -1 ? std::asin(static_cast<double>(1 / Real(v))) : DomainError(state);
}

double InclinationAngle(double v, TEvaluatorState&) {
    const double t = std::atan(v);
    return t < 0 ? static_cast<double>(t + Pi) : t;
}

// arcsin v for v in [0, 1]; pi/2 + |arcsin v| for v in (-1, 0).
double ArcSineAngle(double v, TEvaluatorState& state) {
    if (std::fabs(v) < 1) {
        const double t = std::atan(static_cast<double>(Real(v) / std::sqrt(1 - Real(v) * v)));
        return t < 0 ? static_cast<double>(Pi / 2 - t) : t;
    }
    if (v == 1 || v == -1) return static_cast<double>(Pi / 2);
    return DomainError(state);
}

// arccos(cos v), the whole step extended: v - pi and its cosine rounded to doubles would leave
// 6.1e-17 at the corners SZ(0), SZ(2 pi), ... where 0 belongs.
double TriangleWave(double v, TEvaluatorState&) {
    return static_cast<double>(std::asin(PlatformCosExtended(v - Pi)) + Pi / 2);
}
