// The trigonometric keywords on jets. Their piece keys part the periods between poles: the
// sign of the cosine (or sine) the plain function divides by, and which period the angle is in.
#include "jet_rules.h"
#include "specfun/platform_trig.h"

#include <cmath>
#include <numbers>

namespace {

using Real = long double;

constexpr Real Pi = std::numbers::pi_v<Real>;

constexpr Real DegreeFactor = Pi / 180;

// The angle in radians as the plain functions round it.
double Radians(Real degrees) {
    return static_cast<double>(degrees * Pi / 180);
}

// g's derivatives at the angle in radians, as derivatives with respect to degrees.
TSlopes InDegrees(const TSlopes& g) {
    return {DegreeFactor * g.D1, DegreeFactor * DegreeFactor * g.D2,
            DegreeFactor * DegreeFactor * DegreeFactor * g.D3};
}

// The poles of tan and sec lie where cos w changes sign, those of cot and csc where sin does.
void MixCosinePeriod(double w, TJetContext& context) {
    context.Mix(SignChoice(PlatformCos(w)));
    context.Mix(BitsChoice(static_cast<double>(std::nearbyint(w / Pi))));
}

void MixSinePeriod(double w, TJetContext& context) {
    context.Mix(SignChoice(PlatformSin(w)));
    context.Mix(BitsChoice(static_cast<double>(std::floor(w / Pi))));
}

TSlopes SineSlopes(double w, Real sine) {
    const Real c = PlatformCos(w);
    return {c, -sine, -c};
}

TSlopes CosineSlopes(double w, Real cosine) {
    const Real s = PlatformSin(w);
    return {-s, -cosine, s};
}

// tan solves y' = 1 + y^2, cot y' = -(1 + y^2).
TSlopes TangentSlopes(Real t) {
    const Real g1 = 1 + t * t;
    return {g1, 2 * t * g1, g1 * (2 + 6 * t * t)};
}

TSlopes CotangentSlopes(Real c) {
    const TSlopes g = TangentSlopes(c);
    return {-g.D1, g.D2, -g.D3};
}

// sec' = sec tan, sec'' = sec (tan^2 + sec^2), sec''' = sec tan (tan^2 + 5 sec^2).
TSlopes SecantSlopes(Real s, Real t) {
    return {s * t, s * (t * t + s * s), s * t * (t * t + 5 * s * s)};
}

TSlopes CosecantSlopes(Real c, Real k) {
    const TSlopes g = SecantSlopes(c, k);
    return {-g.D1, g.D2, -g.D3};
}

// arcsin' = (1 - w^2)^(-1/2) and its derivatives.
TSlopes ArcSineSlopes(Real w) {
    const Real q = 1 - w * w;
    const Real r = 1 / std::sqrt(q);
    return {r, w * r / q, (1 + 2 * w * w) * r / (q * q)};
}

// arctan' = 1 / (1 + w^2) and its derivatives.
TSlopes ArcTangentSlopes(Real w) {
    const Real r = 1 / (1 + w * w);
    return {r, -2 * w * r * r, (6 * w * w - 2) * r * r * r};
}

} // namespace

namespace jet_rules {

TSlopes Sine(const TTaylor& u, double value, TJetContext&) {
    return Chain(u.D, SineSlopes(static_cast<double>(u.V), value));
}

TSlopes Cosine(const TTaylor& u, double value, TJetContext&) {
    return Chain(u.D, CosineSlopes(static_cast<double>(u.V), value));
}

TSlopes Tangent(const TTaylor& u, double value, TJetContext& context) {
    MixCosinePeriod(static_cast<double>(u.V), context);
    return Chain(u.D, TangentSlopes(value));
}

TSlopes Cotangent(const TTaylor& u, double value, TJetContext& context) {
    MixSinePeriod(static_cast<double>(u.V), context);
    return Chain(u.D, CotangentSlopes(value));
}

TSlopes Secant(const TTaylor& u, double value, TJetContext& context) {
    const auto w = static_cast<double>(u.V);
    MixCosinePeriod(w, context);
    return Chain(u.D, SecantSlopes(value, std::tan(w)));
}

TSlopes Cosecant(const TTaylor& u, double value, TJetContext& context) {
    const auto w = static_cast<double>(u.V);
    MixSinePeriod(w, context);
    return Chain(u.D, CosecantSlopes(value, Real(PlatformCos(w)) / PlatformSin(w)));
}

TSlopes SineDegrees(const TTaylor& u, double value, TJetContext&) {
    return Chain(u.D, InDegrees(SineSlopes(Radians(u.V), value)));
}

TSlopes CosineDegrees(const TTaylor& u, double value, TJetContext&) {
    return Chain(u.D, InDegrees(CosineSlopes(Radians(u.V), value)));
}

TSlopes TangentDegrees(const TTaylor& u, double value, TJetContext& context) {
    MixCosinePeriod(Radians(u.V), context);
    return Chain(u.D, InDegrees(TangentSlopes(value)));
}

TSlopes CotangentDegrees(const TTaylor& u, double value, TJetContext& context) {
    MixSinePeriod(Radians(u.V), context);
    return Chain(u.D, InDegrees(CotangentSlopes(value)));
}

TSlopes ArcSine(const TTaylor& u, double, TJetContext&) {
    return Chain(u.D, ArcSineSlopes(u.V));
}

TSlopes ArcCosine(const TTaylor& u, double, TJetContext&) {
    return Real(-1) * Chain(u.D, ArcSineSlopes(u.V));
}

TSlopes ArcTangent(const TTaylor& u, double, TJetContext&) {
    return Chain(u.D, ArcTangentSlopes(u.V));
}

// atan(1/v) jumps by pi where v passes 0; near 0 the plain function uses pi/2 - atan v.
TSlopes ArcCotangent(const TTaylor& u, double, TJetContext& context) {
    context.Mix(u.V < -1e-10 ? 2 : 1);
    return Real(-1) * Chain(u.D, ArcTangentSlopes(u.V));
}

// arcsec v = arccos(1/v), arccsc v = arcsin(1/v).
TSlopes ArcSecant(const TTaylor& u, double, TJetContext& context) {
    context.Mix(SignChoice(u.V));
    const TTaylor w = Reciprocal(u);
    return Real(-1) * Chain(w.D, ArcSineSlopes(w.V));
}

TSlopes ArcCosecant(const TTaylor& u, double, TJetContext&) {
    const TTaylor w = Reciprocal(u);
    return Chain(w.D, ArcSineSlopes(w.V));
}

// ARCTANW lifts negative angles by pi.
TSlopes InclinationAngle(const TTaylor& u, double, TJetContext& context) {
    context.Mix(std::atan(static_cast<double>(u.V)) < 0 ? 2 : 1);
    return Chain(u.D, ArcTangentSlopes(u.V));
}

// ARCSINW is pi/2 - arcsin v below 0.
TSlopes ArcSineAngle(const TTaylor& u, double, TJetContext& context) {
    context.Mix(u.V < 0 ? 2 : 1);
    const TSlopes slopes = Chain(u.D, ArcSineSlopes(u.V));
    return u.V < 0 ? Real(-1) * slopes : slopes;
}

// arccos(cos v): slope +1 on the even multiples of pi to the next, -1 on the odd ones.
TSlopes TriangleWave(const TTaylor& u, double, TJetContext& context) {
    const Real period = std::floor(u.V / Pi);
    context.Mix(BitsChoice(static_cast<double>(period)));
    return std::fmod(period, Real(2)) == 0 ? u.D : Real(-1) * u.D;
}

} // namespace jet_rules
