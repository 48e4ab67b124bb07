#include "expr/fktint.h"
#include "keyword_routines.h"

#include <cmath>

namespace {

constexpr double SeriesTolerance = 0.0001;
constexpr double SiCiUpperLimit = 50;
constexpr double EiUpperLimit = 40;

double DomainError(TEvaluatorState& state) {
    state.EvalStatus = esDomain;
    return 0;
}

// Written so that NaN is refused as well: the series would never settle on it.
bool Inside(double x, double upperLimit) {
    return x > 0 && x < upperLimit;
}

} // namespace

// Si(x) = sum (-1)^n x^(2n+1) / ((2n+1) (2n+1)!); L is the logarithm of the current term.
double SineIntegral(double x, TEvaluatorState& state) {
    if (!Inside(x, SiCiUpperLimit)) return DomainError(state);
    const double lnX = std::log(x);
    double s = x;
    double l = lnX;
    int i = 1;
    double change = 0;
    do {
        l = l + 2 * lnX + std::log(i) - std::log(i + 1.0) - 2 * std::log(i + 2.0);
        const double term = std::exp(l);
        const double previous = s;
        s = (i - 1) / 2 % 2 == 0 ? s - term : s + term;
        change = std::abs(s - previous);
        i = i + 2;
    } while (change >= SeriesTolerance);
    return s;
}

// Ci(x) = gamma + ln x + sum (-1)^n x^(2n) / (2n (2n)!), with gamma = 0.57722.
double CosineIntegral(double x, TEvaluatorState& state) {
    if (!Inside(x, SiCiUpperLimit)) return DomainError(state);
    const double lnX = std::log(x);
    double s = lnX + 0.57722 - x * x / 4;
    double l = 2 * std::log(x / 2);
    int i = 2;
    double change = 0;
    do {
        l = l + 2 * lnX + std::log(i) - std::log(i + 1.0) - 2 * std::log(i + 2.0);
        const double term = std::exp(l);
        const double previous = s;
        s = i / 2 % 2 == 1 ? s + term : s - term;
        change = std::abs(s - previous);
        i = i + 2;
    } while (change >= SeriesTolerance);
    return s;
}

// Ei(x) = gamma + ln x + sum x^n / (n n!), with gamma = 0.57722156649.
double ExponentialIntegral(double x, TEvaluatorState& state) {
    if (!Inside(x, EiUpperLimit)) return DomainError(state);
    const double lnX = std::log(x);
    double s = lnX + x + 0.57722156649 + x * x / 4;
    double l = 2 * std::log(x / 2);
    int n = 2;
    double change = 0;
    do {
        l = l + lnX + std::log(n) - 2 * std::log(n + 1.0);
        const double previous = s;
        s = s + std::exp(l);
        change = std::abs(s - previous);
        n = n + 1;
    } while (change >= SeriesTolerance);
    return s;
}
