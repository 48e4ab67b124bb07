#pragma once
// The operators of the language on jets: each value from the plain operator, bit for bit,
// its derivatives by the rules of differentiation. The commonest ones are inline, as the
// plain ones are.

#include "jet_context.h"
#include "operators.h"

#include <cmath>

inline TJetValue SumJet(const TJetValue& l, const TJetValue& r) {
    return {Sum(l.F, r.F), l.D + r.D};
}

inline TJetValue DifferenceJet(const TJetValue& l, const TJetValue& r) {
    return {Difference(l.F, r.F), l.D - r.D};
}

inline TJetValue ProductJet(const TJetValue& l, const TJetValue& r, TJetContext& context) {
    const double value = Product(l.F, r.F, context.Evaluator);
    context.Note();
    return {value, Leibniz(l.F, l.D, r.F, r.D)};
}

// The divisor's sign keeps the two sides of a pole apart.
inline TJetValue QuotientJet(const TJetValue& l, const TJetValue& r, TJetContext& context) {
    const double value = Quotient(l.F, r.F, context.Evaluator);
    context.Note(SignChoice(r.F));
    if (IsConstant(r.D)) return {value, (1 / static_cast<long double>(r.F)) * l.D};
    return {value, Divided(Extended(l), Extended(r)).D};
}

// |v| and ABS: the derivatives turn with the sign, and the key tells the sides of the kink.
// At v = 0 they are those of the side v > 0, where the key puts it: ABS(X)^2 stays smooth
// there, and a root of it gets its unbounded slope (SQRT(ABS(X)) has a cusp, not a level top).
inline TSlopes MagnitudeSlopes(long double v, const TSlopes& d, TJetContext& context) {
    context.Mix(v < 0 ? 2 : 1);
    return v < 0 ? -1.0L * d : d;
}

inline TJetValue MagnitudeJet(const TJetValue& v, TJetContext& context) {
    return {std::fabs(v.F), MagnitudeSlopes(v.F, v.D, context)};
}

// "[...]" and INT: constant between steps, the key tells the steps apart.
inline TJetValue WholePartJet(double value, TJetContext& context) {
    context.Mix(BitsChoice(value));
    return Constant(value);
}

// The operator whose plain form is `apply` (any but + - * /).
TJetValue OperatorJet(TOperatorFunction apply, const TJetValue& l, const TJetValue& r,
                      TJetContext& context);

// base^n for the small whole n of PowerBySmallWhole.
TJetValue SmallPowerJet(const TJetValue& base, int n, TJetContext& context);
