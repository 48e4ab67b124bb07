#include "trigonometric_functions.h"

#include "elementary_functions.h"

#include <cmath>
#include <numbers>

namespace {

using Real = long double;
constexpr Real Pi = std::numbers::pi_v<Real>;
constexpr Real TrigArgumentLimit = 0x1p63L;

Real Sin(Real v) {
    return std::fabs(v) >= TrigArgumentLimit ? 0 : std::sin(v);
}

Real Cos(Real v) {
    return std::fabs(v) >= TrigArgumentLimit ? 0 : std::cos(v);
}

// The angle in radians, rounded to a double as the degree functions need it.
double Radians(double degrees) {
    return static_cast<double>(degrees * Pi / 180);
}

// tan w, or 0 where cos w is 0.
double TangentOrZero(Real w) {
    return Cos(w) == 0 ? 0 : static_cast<double>(std::tan(w));
}

// cos w / sin w, or 0 where sin w is 0.
double CotangentOrZero(Real w) {
    const Real s = Sin(w);
    return s == 0 ? 0 : static_cast<double>(Cos(w) / s);
}

} // namespace

double Sine(double v) {
    return static_cast<double>(Sin(v));
}

double Cosine(double v) {
    return static_cast<double>(Cos(v));
}

double Tangent(double v) {
    return TangentOrZero(v);
}

double Cotangent(double v) {
    return CotangentOrZero(v);
}

double Secant(double v) {
    const Real c = Cos(v);
    return c == 0 ? DomainError() : static_cast<double>(1 / c);
}

double Cosecant(double v) {
    const Real s = Sin(v);
    return s == 0 ? DomainError() : static_cast<double>(1 / s);
}

double SineDegrees(double v) {
    return static_cast<double>(Sin(v * Pi / 180));
}

double CosineDegrees(double v) {
    return static_cast<double>(Cos(v * Pi / 180));
}

double TangentDegrees(double v) {
    return TangentOrZero(Radians(v));
}

double CotangentDegrees(double v) {
    return CotangentOrZero(Radians(v));
}

double ArcSine(double v) {
    if (std::fabs(v) < 1) return static_cast<double>(std::asin(Real(v)));
    if (v == 1) return static_cast<double>(Pi / 2);
    if (v == -1) return static_cast<double>(-Pi / 2);
    return DomainError();
}

double ArcCosine(double v) {
    return std::fabs(v) <= 1 ? static_cast<double>(std::acos(Real(v))) : DomainError();
}

double ArcTangent(double v) {
    return static_cast<double>(std::atan(Real(v)));
}

double ArcCotangent(double v) {
    if (std::fabs(v) <= 1e-10) return static_cast<double>(Pi / 2 - std::atan(Real(v)));
    return static_cast<double>(std::atan(1 / Real(v)));
}

double ArcSecant(double v) {
    if (std::fabs(v) < 1) return DomainError();
    const Real t = std::atan(std::sqrt((Real(v) - 1) * (Real(v) + 1)));
    return static_cast<double>(v > 0 ? t : Pi - t);
}

double ArcCosecant(double v) {
    return v >= 1 || v <= -1 ? static_cast<double>(std::asin(1 / Real(v))) : DomainError();
}

double InclinationAngle(double v) {
    const double t = static_cast<double>(std::atan(Real(v)));
    return t < 0 ? static_cast<double>(t + Pi) : t;
}

// arcsin v for v in [0, 1]; pi/2 + |arcsin v| for v in (-1, 0).
double ArcSineAngle(double v) {
    if (std::fabs(v) < 1) {
        const double t = static_cast<double>(std::atan(Real(v) / std::sqrt(1 - Real(v) * v)));
        return t < 0 ? static_cast<double>(Pi / 2 - t) : t;
    }
    if (v == 1 || v == -1) return static_cast<double>(Pi / 2);
    return DomainError();
}

double TriangleWave(double v) {
    return static_cast<double>(std::asin(Cos(v - Pi)) + Pi / 2);
}
