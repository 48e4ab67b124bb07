/*
 * Declares the derivative rules that share the TJetRule signature, so that a table can hold them
 * as plain pointers. A rule runs after the plain function and receives its result as `value`,
 * which the sine, cosine, tangent and secant families reuse in their derivatives. The
 * trigonometric rules return slopes already chained with those of `u`, so a caller must not apply
 * the chain rule again. Rules with poles, jumps or kinks also mix the branch taken into the
 * context's piece key.
 */
#pragma once
// The elementary keywords' rules on jets, each named after the plain function it goes with.

#include "jet_context.h"

namespace jet_rules {

TSlopes Square(const TTaylor& u, double value, TJetContext& context);
TSlopes SquareRoot(const TTaylor& u, double value, TJetContext& context);
TSlopes CubeRoot(const TTaylor& u, double value, TJetContext& context);
TSlopes FourthRoot(const TTaylor& u, double value, TJetContext& context);
TSlopes FifthRoot(const TTaylor& u, double value, TJetContext& context);
TSlopes RootToParam(const TTaylor& u, double value, TJetContext& context);
TSlopes Exponential(const TTaylor& u, double value, TJetContext& context);
TSlopes ParamToPower(const TTaylor& u, double value, TJetContext& context);
TSlopes NaturalLog(const TTaylor& u, double value, TJetContext& context);
TSlopes DecimalLog(const TTaylor& u, double value, TJetContext& context);
TSlopes BinaryLog(const TTaylor& u, double value, TJetContext& context);
TSlopes LogToParam(const TTaylor& u, double value, TJetContext& context);
TSlopes Magnitude(const TTaylor& u, double value, TJetContext& context);
TSlopes Sign(const TTaylor& u, double value, TJetContext& context);
TSlopes IntegerPart(const TTaylor& u, double value, TJetContext& context);
TSlopes FractionalPart(const TTaylor& u, double value, TJetContext& context);
TSlopes HyperbolicSine(const TTaylor& u, double value, TJetContext& context);
TSlopes HyperbolicCosine(const TTaylor& u, double value, TJetContext& context);
TSlopes HyperbolicTangent(const TTaylor& u, double value, TJetContext& context);
TSlopes HyperbolicCotangent(const TTaylor& u, double value, TJetContext& context);
TSlopes AreaSine(const TTaylor& u, double value, TJetContext& context);
TSlopes AreaCosine(const TTaylor& u, double value, TJetContext& context);
TSlopes AreaTangent(const TTaylor& u, double value, TJetContext& context);
TSlopes ClockTime(const TTaylor& u, double value, TJetContext& context);
// With the sine already in `value`, only the cosine is computed anew; the key stays untouched, as
// there is no branch to tell apart.
TSlopes Sine(const TTaylor& u, double value, TJetContext& context);
TSlopes Cosine(const TTaylor& u, double value, TJetContext& context);
// Needs nothing but `value` for the slopes: a tangent of 1 gives 2, 4, 16 before chaining.
TSlopes Tangent(const TTaylor& u, double value, TJetContext& context);
TSlopes Cotangent(const TTaylor& u, double value, TJetContext& context);
TSlopes Secant(const TTaylor& u, double value, TJetContext& context);
TSlopes Cosecant(const TTaylor& u, double value, TJetContext& context);
// Each order of derivative gains one more factor pi/180, the first being cos(u) pi/180.
TSlopes SineDegrees(const TTaylor& u, double value, TJetContext& context);
TSlopes CosineDegrees(const TTaylor& u, double value, TJetContext& context);
TSlopes TangentDegrees(const TTaylor& u, double value, TJetContext& context);
TSlopes CotangentDegrees(const TTaylor& u, double value, TJetContext& context);
// Ignores `value` and works from the argument: at 0.6 the first derivative is 1/sqrt(0.64) = 1.25.
// At 1 and -1 it is unbounded.
TSlopes ArcSine(const TTaylor& u, double value, TJetContext& context);
TSlopes ArcCosine(const TTaylor& u, double value, TJetContext& context);
TSlopes ArcTangent(const TTaylor& u, double value, TJetContext& context);
TSlopes ArcCotangent(const TTaylor& u, double value, TJetContext& context);
TSlopes ArcSecant(const TTaylor& u, double value, TJetContext& context);
TSlopes ArcCosecant(const TTaylor& u, double value, TJetContext& context);
TSlopes InclinationAngle(const TTaylor& u, double value, TJetContext& context);
TSlopes ArcSineAngle(const TTaylor& u, double value, TJetContext& context);
// The parity of floor(u/pi) gives the slope: u = 4 lies in period 1 and falls; u = -1 lies in
// period -1, where fmod gives -1, not 0, and falls too.
TSlopes TriangleWave(const TTaylor& u, double value, TJetContext& context);

} // namespace jet_rules
