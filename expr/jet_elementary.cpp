/*
 * Carries derivatives through the one-argument functions of a formula. ElementaryJet runs the
 * plain function first, whose result stands as the value, then looks up the matching rule and
 * hands it the argument's expansion and that result. A rule returns slopes only, through the chain
 * rule or, where P takes part, through whole Taylor steps. Rules with several branches also mix
 * the one taken into the piece key, which tells abscissas on either side of a break apart.
 */
#include "jet_elementary.h"

#include "expr/fktint.h"
#include "jet_operators.h"
#include "jet_rules.h"

#include <cmath>

namespace {

using Real = long double;

// y = v^a with y the signed root, which makes the same formulas hold for odd roots below 0.
TSlopes RootSlopes(const TTaylor& u, double value, Real a, TJetContext& context) {
    context.Mix(SignChoice(u.V));
    // The quotient is positive on both sides of 0: with a = 1/3, v = 8 gives 2/8 and v = -8 gives
    // -2/-8, so g' is 1/12 each time. At v = 0 it is NaN, which Chain discards for a constant
    // argument.
    const Real q = value / u.V;
    return Chain(u.D, {a * q, a * (a - 1) * q / u.V, a * (a - 1) * (a - 2) * q / (u.V * u.V)});
}

TSlopes ScaledLog(const TTaylor& u, Real factor) {
    const Real r = 1 / u.V;
    return Chain(u.D, {factor * r, -factor * r * r, 2 * factor * r * r * r});
}

// tanh and coth both solve y' = 1 - y^2.
TSlopes OneMinusSquare(const TTaylor& u, Real y) {
    // Differentiating y' = 1 - y^2 again gives y'' = -2yy' and y''' = y'(6y^2 - 2), so the value
    // alone suffices.
    const Real g1 = 1 - y * y;
    return Chain(u.D, {g1, -2 * y * g1, g1 * (6 * y * y - 2)});
}

} // namespace

namespace jet_rules {

TSlopes Square(const TTaylor& u, double, TJetContext& context) {
    const bool clamped = std::fabs(u.V) >= ValueLimit; // SQR gives ValueLimit there
    context.Mix(clamped ? 2 : 1);
    return clamped ? TSlopes{} : Chain(u.D, {2 * u.V, 2, 0});
}

TSlopes SquareRoot(const TTaylor& u, double value, TJetContext&) {
    // Works from the root already computed: v = 4 has r = 1/2, hence g' = 1/4 and g'' = -1/32.
    const Real r = 1 / Real(value);
    return Chain(u.D, {r / 2, -r * r * r / 4, 3 * r * r * r * r * r / 8});
}

TSlopes CubeRoot(const TTaylor& u, double value, TJetContext& context) {
    return RootSlopes(u, value, Real(1) / 3, context);
}

TSlopes FourthRoot(const TTaylor& u, double value, TJetContext& context) {
    return RootSlopes(u, value, Real(1) / 4, context);
}

TSlopes FifthRoot(const TTaylor& u, double value, TJetContext& context) {
    return RootSlopes(u, value, Real(1) / 5, context);
}

// WP(v;P) = e^(ln v / P), with P's own derivatives.
TSlopes RootToParam(const TTaylor& u, double value, TJetContext& context) {
    // P may itself vary with x, so both factors are full expansions; treating P as a number would
    // lose its share of the slopes.
    return ExpWith(Times(Log(u), Reciprocal(Extended(context.P))), value).D;
}

TSlopes Exponential(const TTaylor& u, double value, TJetContext& context) {
    const bool clamped = std::fabs(u.V) > 100; // EXP holds still beyond ±100
    // Three keys, since the two flat ends and the curve between them are separate pieces; exactly
    // ±100 still belongs to the curve.
    context.Mix(u.V > 100 ? 3 : (u.V < -100 ? 1 : 2));
    return clamped ? TSlopes{} : Chain(u.D, {value, value, value});
}

// EXPP(v;P) = e^(v ln P).
TSlopes ParamToPower(const TTaylor& u, double value, TJetContext& context) {
    return ExpWith(Times(u, Log(Extended(context.P))), value).D;
}

TSlopes NaturalLog(const TTaylor& u, double, TJetContext&) {
    return ScaledLog(u, 1);
}

// The factors the plain functions multiply ln v by.
TSlopes DecimalLog(const TTaylor& u, double, TJetContext&) {
    return ScaledLog(u, 0.4342944819033L);
}

TSlopes BinaryLog(const TTaylor& u, double, TJetContext&) {
    return ScaledLog(u, 1.442695040889L);
}

// LOG(v;P) = ln v / ln P.
TSlopes LogToParam(const TTaylor& u, double, TJetContext& context) {
    return Divided(Log(u), Log(Extended(context.P))).D;
}

TSlopes Magnitude(const TTaylor& u, double, TJetContext& context) {
    return MagnitudeSlopes(u.V, u.D, context);
}

TSlopes Sign(const TTaylor& u, double, TJetContext& context) {
    // The slopes are zero on either side, so only the key shows the jump at 0.
    context.Mix(SignChoice(u.V));
    return {};
}

TSlopes IntegerPart(const TTaylor&, double value, TJetContext& context) {
    return WholePartJet(value, context).D;
}

TSlopes FractionalPart(const TTaylor& u, double, TJetContext& context) {
    // The whole part removed is constant between jumps, so the slopes pass through unchanged; 2.9
    // and 3.1 get different keys from 2 and 3.
    context.Mix(BitsChoice(std::trunc(static_cast<double>(u.V))));
    return u.D;
}

TSlopes HyperbolicSine(const TTaylor& u, double value, TJetContext& context) {
    const bool substituted = std::fabs(u.V) >= 50; // SINH gives ValueLimit there
    context.Mix(substituted ? 2 : 1);
    if (substituted) return {};
    const Real c = std::cosh(static_cast<double>(u.V));
    return Chain(u.D, {c, value, c});
}

TSlopes HyperbolicCosine(const TTaylor& u, double value, TJetContext&) {
    const Real s = std::sinh(static_cast<double>(u.V));
    return Chain(u.D, {s, value, s});
}

TSlopes HyperbolicTangent(const TTaylor& u, double value, TJetContext&) {
    return OneMinusSquare(u, value);
}

TSlopes HyperbolicCotangent(const TTaylor& u, double value, TJetContext& context) {
    // Both branches share one formula, but the pole at 0 separates them.
    context.Mix(SignChoice(u.V));
    return OneMinusSquare(u, value);
}

TSlopes AreaSine(const TTaylor& u, double, TJetContext&) {
    // With q = v^2 + 1 the derivatives are q^(-1/2), -v q^(-3/2) and (2v^2 - 1) q^(-5/2); at v = 0
    // they are 1, 0 and -1.
    const Real q = u.V * u.V + 1;
    const Real r = 1 / std::sqrt(q);
    return Chain(u.D, {r, -u.V * r / q, (2 * u.V * u.V - 1) * r / (q * q)});
}

TSlopes AreaCosine(const TTaylor& u, double, TJetContext&) {
    const Real q = u.V * u.V - 1;
    const Real r = 1 / std::sqrt(q);
    return Chain(u.D, {r, -u.V * r / q, (2 * u.V * u.V + 1) * r / (q * q)});
}

TSlopes AreaTangent(const TTaylor& u, double, TJetContext&) {
    const Real r = 1 / (1 - u.V * u.V);
    return Chain(u.D, {r, 2 * u.V * r * r, (2 + 6 * u.V * u.V) * r * r * r});
}

TSlopes ClockTime(const TTaylor& u, double value, TJetContext& context) {
    // The key holds the number of 24s taken off: v = 50 with value 2 gives 48 / 24 = 2. Rounding
    // keeps small errors in the difference from splitting a piece.
    context.Mix(BitsChoice(static_cast<double>(std::nearbyint((u.V - value) / 24))));
    return u.D;
}

} // namespace jet_rules

TJetValue ElementaryJet(TElementaryFunction function, const TJetValue& u, TJetContext& context) {
    // Must precede Note below, which mixes in the status this call leaves.
    const double value = function(u.F, context.Evaluator.State);
    const TJetRule rule = ElementaryJetRule(function);
    if (rule == nullptr) return Constant(value); // a code that names no function gives 0
    const TSlopes slopes = rule(Extended(u), value, context);
    context.Note();
    return {value, slopes};
}
