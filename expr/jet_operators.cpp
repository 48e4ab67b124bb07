#include "jet_operators.h"

#include "eval_context.h"
#include "eval_limits.h"

#include <cmath>
#include <limits>

namespace {

using Real = long double;

constexpr Real NaN = std::numeric_limits<Real>::quiet_NaN();

bool IsWhole(Real v) {
    return v == std::trunc(v);
}

// b^n's derivatives for a whole n: by multiplication up to the fourth power, beyond from one
// power b^(n-3), which a base of 0 leaves finite for n >= 3.
[[gnu::always_inline]] inline TSlopes WholePowerSlopes(const TTaylor& b, Real n) {
    const Real v = b.V;
    const int small = n >= 0 && n <= 4 ? static_cast<int>(n) : -1;
    switch (small) {
    case 0: return {};
    case 1: return b.D;
    case 2: return Chain(b.D, {2 * v, 2, 0});
    case 3: return Chain(b.D, {3 * v * v, 6 * v, 6});
    case 4: return Chain(b.D, {4 * v * v * v, 12 * v * v, 24 * v});
    default: break;
    }
    const Real p = std::pow(static_cast<double>(v), static_cast<double>(n - 3));
    return Chain(b.D, {n * p * v * v, n * (n - 1) * p * v, n * (n - 1) * (n - 2) * p});
}

// b^e: a whole constant exponent differentiates as a power, so negative bases work; other
// exponents as e^(e ln b), which needs b > 0.
TSlopes PowerSlopes(const TTaylor& b, const TTaylor& e, double value) {
    if (IsConstant(e.D) && IsWhole(e.V)) return WholePowerSlopes(b, e.V);
    if (b.V > 0) return ExpWith(Times(e, Log(b)), value).D;
    return {NaN, NaN, NaN};
}

// Whole exponents from 0 up are multiplied out, a polynomial smooth through a base of 0;
// other exponents differ by the base's sign and, for a base of 0 or below, by being whole.
std::uint64_t PowerBranch(double base, Real exponent) {
    const bool whole = IsWhole(exponent);
    if (base > 0 || (whole && exponent >= 0 && exponent < 2147483647)) return 0;
    return SignChoice(base) << 1 | static_cast<std::uint64_t>(whole);
}

TJetValue PowerJet(unsigned char op, const TJetValue& l, const TJetValue& r, TJetContext& context) {
    const TEvalStatus before = context.Evaluator.State.EvalStatus;
    const double value =
        op == '^' ? Power(l.F, r.F, context.Evaluator) : Root(l.F, r.F, context.Evaluator);
    const bool failed = before > esSyntax || context.Evaluator.State.EvalStatus != before;
    const TTaylor exponent = op == '^' ? Extended(r) : Reciprocal(Extended(r));
    context.Note(PowerBranch(l.F, exponent.V));
    if (failed) return Constant(value);
    return {value, PowerSlopes(Extended(l), exponent, value)};
}

// The passes of BinomialCoefficient on jets, with its own copy of the status it starts from,
// so that it stops where the plain loop stopped.
TJetValue BinomialJet(const TJetValue& l, const TJetValue& r, TJetContext& context) {
    TEvalStatus status = context.Evaluator.State.EvalStatus;
    const double value = BinomialCoefficient(l.F, r.F, context.Evaluator);
    if (context.Evaluator.Cancelled()) return Constant(value);
    TTaylor c{1, {}};
    double left = l.F;
    double right = r.F;
    int pass = 0;
    while (pass < BinomialPassLimit) {
        ++pass;
        if (right != 0) {
            c = Divided(Times(c, {left, l.D}), {right, r.D});
        } else {
            status = esDomain;
        }
        if (c.V > ValueLimit) status = esDomain;
        left -= 1;
        right -= 1;
        if (right <= 0 || status != esOk) break;
        if (std::fabs(c.V) < std::numeric_limits<Real>::min() || std::isnan(c.V)) break;
    }
    context.Note(static_cast<std::uint64_t>(pass));
    if (status != esOk || pass == BinomialPassLimit) return Constant(value);
    return {value, c.D};
}

TJetValue GeometricMeanJet(const TJetValue& l, const TJetValue& r, TJetContext& context) {
    const double value = GeometricMean(l.F, r.F, context.Evaluator);
    context.Note();
    const TTaylor product = Times(Extended(l), Extended(r));
    const Real inverse = 1 / std::sqrt(product.V);
    return {value, Chain(product.D, {inverse / 2, -inverse * inverse * inverse / 4,
                                     3 * inverse * inverse * inverse * inverse * inverse / 8})};
}

TJetValue RemainderJet(const TJetValue& l, const TJetValue& r, TJetContext& context) {
    const double value = Remainder(l.F, r.F, context.Evaluator);
    context.Note(BitsChoice(std::nearbyint(l.F)));
    context.Mix(BitsChoice(std::nearbyint(r.F)));
    return Constant(value);
}

// ';' returns its left operand and hands the right one, derivatives and all, to P.
TJetValue ParameterJet(TOperatorFunction apply, const TJetValue& l, const TJetValue& r,
                       TJetContext& context) {
    const double value = apply(l.F, r.F, context.Evaluator);
    context.P = r;
    return {value, l.D};
}

TJetValue ChosenJet(TOperatorFunction apply, bool right, const TJetValue& l, const TJetValue& r,
                    TJetContext& context) {
    const double value = apply(l.F, r.F, context.Evaluator);
    context.Mix(right ? 2 : 1);
    return {value, right ? r.D : l.D};
}

} // namespace

TJetValue OperatorJet(TOperatorFunction apply, const TJetValue& l, const TJetValue& r,
                      TJetContext& context) {
    const unsigned char op = OperatorOfFunction(apply);
    switch (op) {
    case ';': return ParameterJet(apply, l, r, context);
    case '<': return ChosenJet(apply, l.F > r.F, l, r, context);
    case '>': return ChosenJet(apply, !(l.F > r.F), l, r, context);
    case '&': return {apply(l.F, r.F, context.Evaluator), Real(0.5) * (l.D + r.D)};
    case '#': return GeometricMeanJet(l, r, context);
    case '%': return RemainderJet(l, r, context);
    case '~': return BinomialJet(l, r, context);
    default: return PowerJet(op, l, r, context); // '^' and '\'
    }
}

TJetValue SmallPowerJet(const TJetValue& base, int n, TJetContext& context) {
    const TEvalStatus before = context.Evaluator.State.EvalStatus;
    const double value = PowerBySmallWhole(base.F, n, context.Evaluator);
    context.Note();
    if (before > esSyntax) return Constant(value);
    return {value, WholePowerSlopes(Extended(base), n)};
}
