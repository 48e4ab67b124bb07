/*
 * Evaluates the Bessel functions J0 and J1 from one shared pair of formulas, with a coefficient
 * set for each order. Below magnitude 8 a quotient of polynomials in x^2 is used, from 8 on a
 * damped cosine and sine with polynomial corrections in 8 / |x|. Both formulas are even in x, so
 * BesselJ1 has to supply the odd sign itself.
 */
#include "dispatcher_kernels.h"
#include "specfun/platform_trig.h"

#include <array>
#include <cmath>

namespace {

// Coefficients of one polynomial, lowest power first.
template <std::size_t N>
using TPolynomial = std::array<double, N>;

template <std::size_t N>
double Horner(const TPolynomial<N>& coefficients, double y) {
    double sum = 0;
    // The coefficients are stored lowest power first, so the scheme has to walk them backwards.
    for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c)
        sum = sum * y + *c;
    return sum;
}

// One order of the rational form below 8 and the amplitude-phase form from 8 on.
struct TBesselForm {
    TPolynomial<6> nearP;
    TPolynomial<6> nearQ;
    TPolynomial<5> farP;
    TPolynomial<5> farQ;
    double phaseShift;
};

constexpr TBesselForm OrderZero = {
    {57568490574.0, -13362590354.0, 651619640.7, -11214424.18, 77392.33017, -184.9052456},
    {57568490411.0, 1029532985.0, 9494680.718, 59272.64853, 267.8532712, 1.0},
    {1.0, -0.001098628627, 2.734510407e-5, -2.073370639e-6, 2.093887211e-7},
    {-0.01562499995, 1.430488765e-4, -6.911147651e-6, 7.621095161e-7, -9.34945152e-8},
    0.785398164,
};

constexpr TBesselForm OrderOne = {
    {72362614232.0, -7895059235.0, 242396853.1, -2972611.439, 15704.4826, -30.16036606},
    {144725228442.0, 2300535178.0, 18583304.74, 99447.43394, 376.9991397, 1.0},
    {1.0, 0.00183105, -3.516396496e-5, 2.457520174e-6, -2.40337019e-7},
    {0.04687499995, -2.002690873e-4, 8.449199096e-6, -8.8228987e-7, 1.05787412e-7},
    2.356194491,
};

double NearOrigin(const TBesselForm& form, double x) {
    // For order one this is J1(x) / x, which is about 0.5 at the origin; the caller multiplies by
    // x.
    const double y = x * x;
    return Horner(form.nearP, y) / Horner(form.nearQ, y);
}

// The asymptotic form for |x| >= 8, without the sign of odd orders.
double FarFromOrigin(const TBesselForm& form, double x) {
    const double a = std::abs(x);
    // z lies between 0 and 1 here, the range the far polynomials are used on: |x| = 16 gives z =
    // 0.5 and y = 0.25.
    const double z = 8 / a;
    const double y = z * z;
    const double theta = a - form.phaseShift;
    return std::sqrt(0.636619772 / a) * (PlatformCos(theta) * Horner(form.farP, y) -
                                         z * PlatformSin(theta) * Horner(form.farQ, y));
}

} // namespace

double BesselJ0(double x) {
    if (std::abs(x) < 8) return NearOrigin(OrderZero, x);
    return FarFromOrigin(OrderZero, x);
}

double BesselJ1(double x) {
    if (std::abs(x) < 8) return x * NearOrigin(OrderOne, x);
    // The far form sees only |x|; the near branch needs no such factor because its multiplication
    // by x brings the sign.
    const double sign = x >= 0 ? 1.0 : -1.0;
    return FarFromOrigin(OrderOne, x) * sign;
}
