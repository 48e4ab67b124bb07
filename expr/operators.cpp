#include "operators.h"

#include "eval_limits.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using Real = long double;

double Fail(TEvalStatus status, double value, TEvaluator& e) {
    e.State.EvalStatus = status;
    return value;
}

// Rounded half to even; nothing when the value has no 64-bit integer (NaN, inf, too large).
std::optional<std::int64_t> RoundToInt64(double v) {
    const double rounded = std::nearbyint(v);
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

Real BinaryPower(Real base, std::uint32_t exponent) {
    Real result = 1;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1U) result *= base;
        base *= base;
    }
    return result;
}

// The same as multiplying n - 1 times and stopping at the first partial power above
// ValueLimit, in logarithmic time: for |b| > 1 the even partial powers grow, so the last one
// decides; odd powers of a negative base are negative and never stop the loop.
TOperatorOutcome WholePower(Real b, std::int32_t n) {
    const Real evenPower = BinaryPower(std::fabs(b), static_cast<std::uint32_t>(n) & ~1U);
    const Real p = n % 2 == 1 ? evenPower * b : evenPower;
    if (evenPower > ValueLimit || p > ValueLimit) return {ValueLimit, esRange};
    return {static_cast<double>(p)};
}

bool IsWhole(Real v) {
    return v == std::trunc(v);
}

// A negative base to a whole exponent by logarithms, negated for odd exponents.
TOperatorOutcome NegativeBaseOutcome(Real b, Real e) {
    const bool fitsInt32 = e >= -2147483648.0L && e <= 2147483647.0L;
    if (!fitsInt32 || !IsWhole(e)) return {0, esDomain};
    const auto n = static_cast<std::int32_t>(e);
    const Real logarithm = e * std::log(-b);
    if (std::fabs(logarithm) > 15) return {0, esDomain};
    const Real magnitude = std::exp(logarithm);
    return {static_cast<double>(n % 2 != 0 ? -magnitude : magnitude)};
}

// The outcome's value, with its failure told to the evaluator.
double Applied(TOperatorOutcome outcome, TEvaluator& e) {
    if (outcome.Status != esOk) e.State.EvalStatus = outcome.Status;
    return outcome.Value;
}

std::optional<double> ValueOf(TOperatorOutcome outcome) {
    if (outcome.Status != esOk) return std::nullopt;
    return outcome.Value;
}

template <unsigned char Op>
double OperatorOf(double left, double right, TEvaluator& e) {
    return ApplyOperator(Op, left, right, e);
}

// The first of `Ops` whose function is `apply`; the last if none is.
template <unsigned char... Ops>
unsigned char FirstWithFunction(TOperatorFunction apply) {
    unsigned char found = '\\';
    (void)((OperatorFunction(Ops) == apply && (found = Ops, true)) || ...);
    return found;
}

} // namespace

TOperatorFunction OperatorFunction(unsigned char op) {
    switch (op) {
    case '+': return OperatorOf<'+'>;
    case '-': return OperatorOf<'-'>;
    case ';': return OperatorOf<';'>;
    case '<': return OperatorOf<'<'>;
    case '>': return OperatorOf<'>'>;
    case '&': return OperatorOf<'&'>;
    case '#': return GeometricMean;
    case '*':
    case MiddleDot: return Product;
    case '/': return Quotient;
    case '%': return Remainder;
    case '~': return BinomialCoefficient;
    case '^': return Power;
    default: return Root;
    }
}

// A chain of comparisons with constants, where a table of addresses would be writable data.
unsigned char OperatorOfFunction(TOperatorFunction apply) {
    return FirstWithFunction<';', '<', '>', '&', '#', '%', '~', '^', '\\'>(apply);
}

double GeometricMean(double l, double r, TEvaluator& e) {
    const Real product = Real(l) * r;
    return product < 0 ? Fail(esDomain, 0, e) : static_cast<double>(std::sqrt(product));
}

double Remainder(double l, double r, TEvaluator& e) {
    const auto divisor = RoundToInt64(r);
    const auto dividend = RoundToInt64(l);
    if (divisor && *divisor == 0) return Fail(esDomain, ValueLimit, e);
    if (!divisor || !dividend) return Fail(esDomain, 0, e);
    if (*divisor == -1) return 0; // the smallest dividend would overflow the division
    return static_cast<double>(*dividend % *divisor);
}

// l(l-1)...(l-r+1) / r!, one factor per pass; a product already 0 or NaN stays so, and a
// right operand that would need more than BinomialPassLimit passes gives up. A product
// below the normal long double range is 0 as a double, and its subnormal passes crawl.
double BinomialCoefficient(double l, double r, TEvaluator& e) {
    if (e.Cancelled()) return 0;
    Real c = 1;
    for (int pass = 0; pass < BinomialPassLimit; ++pass) {
        if (r != 0) {
            c = c * l / r;
        } else {
            e.State.EvalStatus = esDomain;
        }
        if (c > ValueLimit) e.State.EvalStatus = esDomain;
        l -= 1;
        r -= 1;
        if (r <= 0 || e.State.EvalStatus != esOk)
            return e.State.EvalStatus == esOk ? static_cast<double>(c) : ValueLimit;
        if (std::fabs(c) < std::numeric_limits<Real>::min() || std::isnan(c))
            return static_cast<double>(c);
    }
    return Fail(esDomain, 0, e);
}

double Power(double l, double r, TEvaluator& e) {
    return e.State.EvalStatus > esSyntax ? Fail(esDomain, 0, e) : RaisePower(l, r, 16, e);
}

double Root(double l, double r, TEvaluator& e) {
    if (r == 0) return Fail(esDomain, 0, e);
    const Real exponent = 1 / Real(r);
    return e.State.EvalStatus > esSyntax ? Fail(esDomain, 0, e) : RaisePower(l, exponent, 15, e);
}

TOperatorOutcome PowerOutcome(long double b, long double e, int threshold) {
    if (e >= 0 && e <= 4 && IsWhole(e)) return {SmallWholePower(b, static_cast<int>(e))};
    if (e > 4 && e < 2147483647 && IsWhole(e)) {
        return WholePower(b, static_cast<std::int32_t>(e));
    }
    if (b == 0) return {0};
    if (std::fabs(std::log(std::fabs(b)) * e) > threshold) return {0, esDomain};
    if (b < 0) return NegativeBaseOutcome(b, e);
    return {static_cast<double>(std::exp(e * std::log(b)))};
}

double RaisePower(long double b, long double e, int threshold, TEvaluator& evaluator) {
    return Applied(PowerOutcome(b, e, threshold), evaluator);
}

double PowerNegativeBase(long double b, long double e, TEvaluator& evaluator) {
    return Applied(NegativeBaseOutcome(b, e), evaluator);
}

std::optional<double> ConstantOperation(unsigned char op, double left, double right) {
    switch (op) {
    case '*':
    case MiddleDot:
        if (std::fabs(left) >= ValueLimit || std::fabs(right) >= ValueLimit) return std::nullopt;
        return static_cast<double>(Real(left) * right);
    case '/':
        if (right == 0) return std::nullopt;
        return static_cast<double>(Real(left) / right);
    case '#': {
        const Real product = Real(left) * right;
        if (product < 0) return std::nullopt;
        return static_cast<double>(std::sqrt(product));
    }
    case '^': return ValueOf(PowerOutcome(left, right, 16));
    case '\\':
        if (right == 0) return std::nullopt;
        return ValueOf(PowerOutcome(left, 1 / Real(right), 15));
    case ';': return left; // P is set, the value is the left one
    case '%':
    case '~': return std::nullopt;
    default: return StatelessOperation(op, left, right);
    }
}
