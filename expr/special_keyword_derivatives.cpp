#include "expr/fktint.h"
#include "jet_arithmetic.h"
#include "keyword_derivatives.h"
#include "keyword_table.h"
#include "specfun/sonderfunktionen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

using Real = long double;

using R = TKeywordRoutine;

constexpr Real Pi = std::numbers::pi_v<Real>;
// The piece of an argument whose whole part fits no 64-bit integer (NaN included).
constexpr std::uint64_t UnrepresentablePiece = std::uint64_t{1} << 63;

TKeywordDerivatives Derivatives(Real d1, Real d2, Real d3, std::uint64_t piece = 0) {
    return {.D1 = d1, .D2 = d2, .D3 = d3, .Piece = piece};
}

// The whole number w as a piece, two's complement for negative w.
std::uint64_t WholePiece(double w) {
    constexpr double Limit = 0x1p63;
    if (!(w >= -Limit && w < Limit)) return UnrepresentablePiece;
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(w));
}

// GAMMA, GAMMALN and DIGAMMA are smooth between two poles; right of 0 there are none.
std::uint64_t PolePiece(double v) {
    return v > 0 ? 0 : WholePiece(std::floor(v));
}

// ---- Central differences of one kernel -------------------------------------------------

// A value and its first three derivatives, summed by order (0 to 3).
TTaylor FromOrders(const std::array<Real, 4>& t) {
    return {t[0], {t[1], t[2], t[3]}};
}

// Weights of f(x + kh) - f(x - kh) (first, third derivative) and f(x + kh) + f(x - kh)
// (second) for k = 1 to 4: 8th order for the first two derivatives, 6th for the third.
constexpr std::array<Real, 4> FirstWeights = {4.0L / 5, -1.0L / 5, 4.0L / 105, -1.0L / 280};
constexpr std::array<Real, 4> SecondWeights = {8.0L / 5, -1.0L / 5, 8.0L / 315, -1.0L / 560};
constexpr Real SecondCentreWeight = -205.0L / 72;
constexpr std::array<Real, 4> ThirdWeights = {-61.0L / 30, 169.0L / 120, -3.0L / 10, 7.0L / 240};
constexpr int StencilReach = 4;

template <typename Kernel>
TTaylor CentralDifferences(Kernel f, double x, double h) {
    const Real centre = f(x);
    std::array<Real, 4> t = {centre, 0, SecondCentreWeight * centre, 0};
    for (int k = 1; k <= StencilReach; ++k) {
        const Real plus = f(x + k * h);
        const Real minus = f(x - k * h);
        t[1] += FirstWeights[k - 1] * (plus - minus);
        t[2] += SecondWeights[k - 1] * (plus + minus);
        t[3] += ThirdWeights[k - 1] * (plus - minus);
    }
    const Real step = h;
    return FromOrders({t[0], t[1] / step, t[2] / (step * step), t[3] / (step * step * step)});
}

// ---- Power series near 0 ---------------------------------------------------------------

// Enough terms of the series below for |x| <= 1 to double precision.
constexpr int SeriesTerms = 14;
constexpr Real SeriesLimit = 1;

// Value and derivatives of sum a_k x^(n + 2k) with a_0 = `first` and a_(k+1) = a_k ratio(k).
template <typename Ratio>
TTaylor EvenSeries(Real x, int n, Real first, Ratio ratio) {
    std::array<Real, 4> t{};
    Real a = first;
    for (int k = 0; k < SeriesTerms; ++k) {
        const int p = n + 2 * k;
        Real falling = 1; // p (p - 1) ... (p - m + 1)
        for (int m = 0; m <= 3 && m <= p; ++m) {
            t[m] += a * falling * std::pow(x, p - m);
            falling *= p - m;
        }
        a *= ratio(k);
    }
    return FromOrders(t);
}

// ---- Digamma and its derivatives -------------------------------------------------------

double DigammaKernel(double x) {
    bool failed = false;
    std::uint8_t status = 0;
    return SpecialFunction(sfDigamma, failed, x, status);
}

// From here on psi is smooth on the scale of x, so the step may grow with x.
constexpr double DifferenceStart = 6;
constexpr double DigammaStep = 0.01;

// psi(x) = psi(x + 1) - 1/x carries the poles into closed form; x > 0.
TTaylor PolygammaPositive(double x) {
    TTaylor poles{};
    while (x < DifferenceStart) {
        const Real r = 1 / static_cast<Real>(x);
        poles.V -= r;
        poles.D.D1 += r * r;
        poles.D.D2 -= 2 * r * r * r;
        poles.D.D3 += 6 * r * r * r * r;
        x += 1;
    }
    const TTaylor t = CentralDifferences(DigammaKernel, x, DigammaStep * x);
    return {t.V + poles.V, t.D + poles.D};
}

// psi(x) = psi(1 - x) - pi cot(pi x); cot has period 1, so only x's fraction enters it.
TTaylor PolygammaReflected(double x) {
    const TTaylor r = PolygammaPositive(1 - x);
    const Real c = 1 / std::tan(Pi * static_cast<Real>(x - std::nearbyint(x)));
    const Real c2 = 1 + c * c;
    return {r.V - Pi * c,
            {-r.D.D1 + Pi * Pi * c2, r.D.D2 - 2 * Pi * Pi * Pi * c * c2,
             -r.D.D3 + 2 * Pi * Pi * Pi * Pi * c2 * (1 + 3 * c * c)}};
}

// psi, psi', psi'' and psi'''.
TTaylor Polygamma(double x) {
    return x > 0 ? PolygammaPositive(x) : PolygammaReflected(x);
}

// ---- Airy functions --------------------------------------------------------------------

double AiKernel(double x) {
    double ai = 0;
    double bi = 0;
    AiryFunctions(x, ai, bi);
    return ai;
}

double BiKernel(double x) {
    double ai = 0;
    double bi = 0;
    AiryFunctions(x, ai, bi);
    return bi;
}

// Where the Airy kernel changes its formula, and its limit, beyond which it gives constants.
constexpr std::array<double, 3> AiryFormulaChanges = {-2.09, 2.09, 8.3203353};
constexpr double AiryUpperLimit = 25.77;
constexpr double AiryStep = 0.01;
constexpr int AiryTaylorTerms = 24;

// The centre of a stencil that reaches no formula change or limit: x itself where it can,
// else the nearest point on x's side that keeps a step clear of it.
double AiryStencilCentre(double x, double h) {
    const double clearance = (StencilReach + 1) * h;
    for (const double change :
         {AiryFormulaChanges[0], AiryFormulaChanges[1], AiryFormulaChanges[2], AiryUpperLimit}) {
        if (std::abs(x - change) < clearance)
            return x < change ? change - clearance : change + clearance;
    }
    return x;
}

// y' at c + t from y and y' at c through the Taylor series of y'' = x y about c.
Real AirySlopeAfter(Real c, Real y, Real slope, Real t) {
    Real previous = 0; // a_(n-1)
    Real current = y;  // a_n
    Real next = slope; // a_(n+1)
    Real result = 0;
    Real power = 1; // t^n
    for (int n = 0; n < AiryTaylorTerms; ++n) {
        result += (n + 1) * next * power;
        const Real after = (c * current + previous) / ((n + 2) * (n + 1));
        previous = current;
        current = next;
        next = after;
        power *= t;
    }
    return result;
}

// Ai'' = x Ai, Ai''' = Ai + x Ai' (Bi alike); Ai' is a central difference of the kernel,
// taken on x's side of any change of formula so that no change shows as a kink.
TKeywordDerivatives AiryDerivatives(double (*kernel)(double), double x, double value) {
    constexpr std::uint64_t BeyondLimit = 1;
    if (!(x <= AiryUpperLimit)) return Derivatives(0, 0, 0, BeyondLimit);
    const double h = AiryStep / std::max(1.0, std::sqrt(std::abs(x)));
    const double c = AiryStencilCentre(x, h);
    const TTaylor t = CentralDifferences(kernel, c, h);
    const Real slope = AirySlopeAfter(c, t.V, t.D.D1, static_cast<Real>(x) - c);
    const Real y = value;
    return Derivatives(slope, x * y, y + x * slope);
}

// ---- The other keywords ----------------------------------------------------------------

// GAMMALN's derivatives are psi and its first two, DIGAMMA's the next three.
TKeywordDerivatives GammaLnDerivatives(double v) {
    const TTaylor psi = Polygamma(v);
    return Derivatives(psi.V, psi.D.D1, psi.D.D2);
}

TKeywordDerivatives DigammaDerivatives(double v) {
    const TTaylor psi = Polygamma(v);
    return Derivatives(psi.D.D1, psi.D.D2, psi.D.D3);
}

// sin x / x and its first two derivatives (SI needs no third), which cancel badly near 0.
TTaylor Sinc(Real x) {
    if (std::abs(x) < SeriesLimit)
        return EvenSeries(x, 0, 1, [](int k) { return -1.0L / ((2 * k + 2) * (2 * k + 3)); });
    const Real s = std::sin(x) / x;
    const Real c = std::cos(x) / x;
    return {s, {c - s / x, -s - 2 * c / x + 2 * s / (x * x), 0}};
}

TKeywordDerivatives SiDerivatives(Real x) {
    const TTaylor s = Sinc(x);
    return Derivatives(s.V, s.D.D1, s.D.D2);
}

TKeywordDerivatives CiDerivatives(Real x) {
    const Real s = std::sin(x) / x;
    const Real c = std::cos(x) / x;
    return Derivatives(c, -s - c / x, -c + 2 * s / x + 2 * c / (x * x));
}

TKeywordDerivatives EiDerivatives(Real x) {
    const Real e = std::exp(x) / x;
    return Derivatives(e, e * (1 - 1 / x), e * (1 - 2 / x + 2 / (x * x)));
}

// J_n(x) = sum (-1)^k (x/2)^(2k+n) / (k! (k+n)!).
TTaylor BesselSeries(Real x, int n) {
    const Real first = n == 0 ? 1 : 0.5L;
    return EvenSeries(x, n, first, [n](int k) { return -1.0L / (4 * (k + 1) * (k + 1 + n)); });
}

double BesselKernel(TSpecialFunctionKind kind, double x) {
    bool failed = false;
    std::uint8_t status = 0;
    return SpecialFunction(kind, failed, x, status);
}

// J0' = -J1, and x J0'' + J0' + x J0 = 0 from Bessel's equation. Near 0 its 1/x factors
// would magnify the kernels' small offsets, so the series takes over there.
TKeywordDerivatives BesselJ0Derivatives(Real x, Real j0) {
    if (std::abs(x) < SeriesLimit) {
        const TTaylor t = BesselSeries(x, 0);
        return Derivatives(t.D.D1, t.D.D2, t.D.D3);
    }
    const Real j1 = BesselKernel(sfBesselJ1, static_cast<double>(x));
    const Real d2 = j1 / x - j0;
    return Derivatives(-j1, d2, j1 - d2 / x - j1 / (x * x));
}

// J1' = J0 - J1/x, and x^2 J1'' + x J1' + (x^2 - 1) J1 = 0.
TKeywordDerivatives BesselJ1Derivatives(Real x, Real j1) {
    if (std::abs(x) < SeriesLimit) {
        const TTaylor t = BesselSeries(x, 1);
        return Derivatives(t.D.D1, t.D.D2, t.D.D3);
    }
    const Real j0 = BesselKernel(sfBesselJ0, static_cast<double>(x));
    const Real d1 = j0 - j1 / x;
    const Real q = 1 - 1 / (x * x);
    const Real d2 = -d1 / x - q * j1;
    return Derivatives(d1, d2, -d2 / x + d1 / (x * x) - q * d1 - 2 * j1 / (x * x * x));
}

// sn' = cn dn, cn' = -sn dn, dn' = -k^2 sn cn, differentiated on as products.
TKeywordDerivatives JacobiDerivatives(int code, double u, double q) {
    double snValue = 0;
    double cnValue = 0;
    double dnValue = 0;
    JacobiElliptic(u, 1 - q * q, snValue, cnValue, dnValue);
    const Real sn = snValue;
    const Real cn = cnValue;
    const Real dn = dnValue;
    const Real m = static_cast<Real>(q) * q;
    if (code == CodeOf(R::JacobiSn))
        return Derivatives(cn * dn, -sn * (dn * dn + m * cn * cn),
                           cn * dn * (4 * m * sn * sn - dn * dn - m * cn * cn));
    if (code == CodeOf(R::JacobiCn))
        return Derivatives(-sn * dn, cn * (m * sn * sn - dn * dn),
                           sn * dn * (dn * dn + 4 * m * cn * cn - m * sn * sn));
    return Derivatives(-m * sn * cn, -m * dn * (cn * cn - sn * sn),
                       m * sn * cn * (m * (cn * cn - sn * sn) + 4 * dn * dn));
}

constexpr double GaussLimit = 50;

// phi' = -x phi, phi'' = (x^2 - 1) phi, phi''' = (3x - x^3) phi; constant where clamped.
TKeywordDerivatives GaussDerivatives(Real x, Real phi) {
    if (std::abs(x) > GaussLimit) return Derivatives(0, 0, 0);
    return Derivatives(-x * phi, (x * x - 1) * phi, (3 * x - x * x * x) * phi);
}

// The distribution function's slope is the density; beyond the clamp it is constant.
TKeywordDerivatives NormalDistributionDerivatives(Real x) {
    constexpr std::uint64_t Below = 1;
    constexpr std::uint64_t Above = 2;
    if (x < -GaussLimit) return Derivatives(0, 0, 0, Below);
    if (x > GaussLimit) return Derivatives(0, 0, 0, Above);
    const Real phi = std::exp(-x * x / 2) / std::sqrt(2 * Pi);
    return Derivatives(phi, -x * phi, (x * x - 1) * phi);
}

} // namespace

TKeywordDerivatives GammaDerivatives(double v, double value) {
    const TTaylor psi = Polygamma(v);
    const Real g = value;
    const Real p0 = psi.V;
    TKeywordDerivatives d = Derivatives(g * p0, g * (p0 * p0 + psi.D.D1),
                                        g * (p0 * p0 * p0 + 3 * p0 * psi.D.D1 + psi.D.D2));
    d.Piece = PolePiece(v);
    return d;
}

TKeywordDerivatives SpecialKeywordDerivatives(int code, double v, double value, double modulus) {
    const Real x = v;
    TKeywordDerivatives d;
    switch (code) {
    case CodeOf(R::Gamma): return GammaDerivatives(v, value);
    case CodeOf(R::GammaLn): d = GammaLnDerivatives(v); break;
    case CodeOf(R::Digamma): d = DigammaDerivatives(v); break;
    case CodeOf(R::Gauss): return GaussDerivatives(x, value);
    case CodeOf(R::NormalDistribution): return NormalDistributionDerivatives(x);
    case CodeOf(R::SineIntegral): return SiDerivatives(x);
    case CodeOf(R::CosineIntegral): return CiDerivatives(x);
    case CodeOf(R::ExponentialIntegral): return EiDerivatives(x);
    case CodeOf(R::BesselJ0): return BesselJ0Derivatives(x, value);
    case CodeOf(R::BesselJ1): return BesselJ1Derivatives(x, value);
    case CodeOf(R::AiryAi): return AiryDerivatives(AiKernel, v, value);
    case CodeOf(R::AiryBi): return AiryDerivatives(BiKernel, v, value);
    case CodeOf(R::JacobiSn):
    case CodeOf(R::JacobiCn):
    case CodeOf(R::JacobiDn): return JacobiDerivatives(code, v, modulus);
    case CodeOf(R::EulerPhi): return Derivatives(0, 0, 0, WholePiece(std::nearbyint(v)));
    default: {
        constexpr Real Unknown = std::numeric_limits<Real>::quiet_NaN();
        return Derivatives(Unknown, Unknown, Unknown);
    }
    }
    d.Piece = PolePiece(v);
    return d;
}
