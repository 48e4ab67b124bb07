/*
 * Computes Ai and Bi together by choosing one of three methods from x. Around zero both come from
 * one power series; further left they are a sine and cosine pair with rational corrections,
 * further right an exponential with rational corrections. On the right Bi falls back on the power
 * series until its own expansion takes over, so Exponential may call Maclaurin. Beyond the upper
 * limit the result is a fixed pair. There is no shared state, and the constants below are tied to
 * the formulas that use them.
 */
#include "specfun/platform_trig.h"
#include "specfun/sonderfunktionen.h"

#include <array>
#include <cmath>

namespace {

constexpr double InverseSqrtPi = 0.5641895835477563;
constexpr double AiAtZero = 0.3550280538878172;
// Ai has a negative slope at 0; the constant holds its magnitude, which is why Maclaurin subtracts
// the g part for Ai and adds it for Bi.
constexpr double MinusAiSlopeAtZero = 0.2588194037928068;
constexpr double Sqrt3 = 1.7320508075688772;
constexpr double QuarterPi = 0.7853981633974483;

constexpr double UpperLimit = 25.77;
constexpr double SeriesLimit = 2.09;
// For positive x, Bi adds two positive sums and keeps its accuracy far out, while Ai is the small
// difference of two large ones and has to leave the series much earlier.
constexpr double BiSeriesLimit = 8.3203353;
constexpr double SeriesTolerance = 5e-8;
constexpr double AiBeyondLimit = 0;
constexpr double BiBeyondLimit = 1e10;

// Coefficients, highest power first.
template <std::size_t N>
using TPolynomial = std::array<double, N>;

// F1 over F2 in w = 1 / zeta^2 corrects the leading amplitude. Far to the left w tends to 0 and
// the quotient to that of the last coefficients, about -0.0371. The order of the coefficients
// therefore matters to Horner.
constexpr TPolynomial<9> F1 = {
    -0.1316963234183318,    -0.6264565444319123,   -0.6931580360369335,
    -0.2797799815451191,    -0.04919001326095003,  -0.004062659235948854,
    -0.0001592764962392621, -2.776491081552329e-6, -1.6778769848911465e-8};
constexpr TPolynomial<10> F2 = {1.0,
                                13.356042070655324,
                                32.682503279522464,
                                26.736704094149957,
                                9.187074029072596,
                                1.4752914677166642,
                                0.11568717379518804,
                                0.004402916416152112,
                                7.547203482874142e-5,
                                4.5185009297058035e-7};
constexpr TPolynomial<11> G1 = {0.01973399320916857,  0.39110302961568827,  1.0657989759959559,
                                0.9391692298166502,   0.35146565610554764,  0.06338889196289255,
                                0.005858041130483885, 0.000282851600836737, 6.98793669997261e-6,
                                8.117892395543892e-8, 3.415517847659236e-10};
constexpr TPolynomial<11> G2 = {1.0,
                                9.30892908077442,
                                19.835292871831214,
                                15.564662893286462,
                                5.476860694229755,
                                0.9542936116189619,
                                0.08645808263523921,
                                0.004126565238242226,
                                0.00010125908511650914,
                                1.1716673321441352e-6,
                                4.9183457006293e-9};
// A1 over A2 in z = 1 / zeta is the factor on the leading term of Ai; both end in 1, so the factor
// tends to 1 for large x.
constexpr TPolynomial<8> A1 = {
    0.346538101525629,  12.007595273964581, 76.27960536152345,  168.08922493463058,
    159.75639135016442, 70.53609068404442,  14.026469116338967, 1.0};
constexpr TPolynomial<8> A2 = {
    0.5675945326387702, 14.75625625848472, 84.51389701414746,  177.31808814540045,
    164.2346928715297,  71.47784008255756, 14.095913560783403, 1.0};
constexpr TPolynomial<5> B1 = {-0.25324079586936415, 0.5752851673324674, -0.32990703687322537,
                               0.06444040689482, -0.0038251954664133675};
constexpr TPolynomial<6> B2 = {1.0,
                               -7.156850950540353,
                               10.603958071566469,
                               -5.232466364712515,
                               0.9573958643783839,
                               -0.05508281471635496};

template <std::size_t N>
double Horner(const TPolynomial<N>& coefficients, double x) {
    // Starting from the highest power, each step multiplies by x and adds the next coefficient:
    // {2, 3, 4} gives (2x + 3)x + 4.
    double sum = 0;
    for (const double c : coefficients)
        sum = sum * x + c;
    return sum;
}

struct TAiryPair {
    double ai;
    double bi;
};

// x < -2.09: both functions oscillate with a slowly varying amplitude.
TAiryPair Oscillatory(double x) {
    // t is first the square root of -x and below its fourth root; zeta needs the former, k the
    // latter. For x = -4, t is 2, zeta is 16/3 and t then becomes about 1.414.
    double t = std::sqrt(-x);
    const double zeta = -2 * x * t / 3;
    t = std::sqrt(t);
    const double k = InverseSqrtPi / t;
    const double z = 1 / zeta;
    const double w = z * z;
    const double uf = 1 + w * Horner(F1, w) / Horner(F2, w);
    const double ug = z * Horner(G1, w) / Horner(G2, w);
    const double theta = zeta + QuarterPi;
    const double f = PlatformSin(theta);
    const double g = PlatformCos(theta);
    return {k * (f * uf - g * ug), k * (g * uf + f * ug)};
}

// Maclaurin series of the two solutions f and g; Ai = c1 f - c2 g, Bi = sqrt(3) (c1 f + c2 g).
// The terms fall factorially, so the loop ends at the latest when they underflow to 0.
TAiryPair Maclaurin(double x) {
    double f = 1;
    double g = x;
    double t = 1;
    double uf = 1;
    double ug = x;
    double n = 1;
    // The powers in each series rise by three, so a pass multiplies both terms by x^3 and divides
    // each by two successive integers. The first pass gives uf = x^3 / (2 * 3) and ug = x^4 / (3 *
    // 4); n then stands at 4, ready for the divisors 5, 6 and 7.
    const double z = x * x * x;
    while (t > SeriesTolerance) {
        uf = uf * z;
        n = n + 1;
        uf = uf / n;
        ug = ug * z;
        n = n + 1;
        ug = ug / n;
        uf = uf / n;
        f = f + uf;
        n = n + 1;
        ug = ug / n;
        g = g + ug;
        // Only the last term of f, relative to the sum, decides when to stop. At x = 0 it is 0
        // after one pass, leaving f = 1 and g = 0.
        t = std::abs(uf / f);
    }
    return {AiAtZero * f - MinusAiSlopeAtZero * g, Sqrt3 * (AiAtZero * f + MinusAiSlopeAtZero * g)};
}

// x > 2.09: Ai decays and Bi grows exponentially; Bi keeps the series up to 8.3203353.
TAiryPair Exponential(double x) {
    double t = std::sqrt(x);
    const double zeta = 2 * x * t / 3;
    const double g = std::exp(zeta);
    t = std::sqrt(t);
    // Ai is divided by this and so falls as e^-zeta; Bi uses g and t directly, without the factor
    // 2.
    const double k = 2 * t * g;
    const double z = 1 / zeta;
    const double ai = InverseSqrtPi * Horner(A1, z) / Horner(A2, z) / k;
    if (x > BiSeriesLimit)
        return {ai, InverseSqrtPi * g * (1 + z * Horner(B1, z) / Horner(B2, z)) / t};
    return {ai, Maclaurin(x).bi};
}

TAiryPair Airy(double x) {
    // The negated comparison sends NaN here too. Both -2.09 and 2.09 themselves go to the series,
    // since the tests below are strict.
    if (!(x <= UpperLimit)) return {AiBeyondLimit, BiBeyondLimit};
    if (x < -SeriesLimit) return Oscillatory(x);
    if (x > SeriesLimit) return Exponential(x);
    return Maclaurin(x);
}

} // namespace

void AiryFunctions(double x, double& ai, double& bi) {
    const TAiryPair values = Airy(x);
    ai = values.ai;
    bi = values.bi;
}
