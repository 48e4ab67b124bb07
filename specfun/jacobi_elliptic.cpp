#include "specfun/platform_trig.h"
#include "specfun/sonderfunktionen.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr double LandenAccuracy = 0.0003;
constexpr int MaxLandenSteps = 13;
// Below this, sn = u, cn = 1 and dn = 1 hold to double precision, while cot u in the ascent
// would overflow.
constexpr double NegligibleArgument = 1e-100;

struct TJacobiTriple {
    double sn;
    double cn;
    double dn;
};

// Descending Landen transformation for 0 <= mc <= 1, then the ascent back to the modulus.
TJacobiTriple LandenDescent(double u, double mc) {
    std::array<double, MaxLandenSteps + 1> em{};
    std::array<double, MaxLandenSteps + 1> en{};
    double a = 1;
    double c = 1;
    double dn = 1;
    int l = 1;
    for (int i = 1; i <= MaxLandenSteps; ++i) {
        l = i;
        em[i] = a;
        mc = std::sqrt(mc);
        en[i] = mc;
        c = (a + mc) / 2;
        if (std::abs(a - mc) <= LandenAccuracy * a) break;
        mc = a * mc;
        a = c;
    }
    u = c * u;
    double sn = PlatformSin(u);
    double cn = PlatformCos(u);
    if (sn != 0) {
        a = cn / sn;
        c = c * a;
        for (int j = l; j >= 1; --j) {
            const double b = em[j];
            a = c * a;
            c = dn * c;
            dn = (en[j] + a) / (b + a);
            a = c / b;
        }
        a = 1 / std::sqrt(c * c + 1);
        sn = sn >= 0 ? a : -a;
        cn = c * sn;
    }
    return {sn, cn, dn};
}

TJacobiTriple Jacobi(double u, double mc) {
    if (mc == 0) {
        const double cn = 1 / std::cosh(u);
        return {std::tanh(u), cn, cn};
    }
    // A parameter m = 1 - mc above 1 is mapped onto 1/m (reciprocal modulus).
    const bool reciprocal = mc < 0;
    double d = 1;
    if (reciprocal) {
        d = 1 - mc;
        mc = -mc / d;
        d = std::sqrt(d);
        u = d * u;
    }
    TJacobiTriple values = std::abs(u) <= NegligibleArgument && mc <= 1 ? TJacobiTriple{u, 1, 1}
                                                                        : LandenDescent(u, mc);
    if (reciprocal) {
        std::swap(values.cn, values.dn);
        values.sn = values.sn / d;
    }
    return values;
}

} // namespace

void JacobiElliptic(double u, double mc, double& sn, double& cn, double& dn) {
    const TJacobiTriple values = Jacobi(u, mc);
    sn = values.sn;
    cn = values.cn;
    dn = values.dn;
}
