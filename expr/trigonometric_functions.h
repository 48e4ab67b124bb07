#pragma once

#include "expr/fktint.h"
// The trigonometric keywords in radians and degrees, their inverses and the triangle wave.
// Sine and cosine are 0 for arguments of magnitude 2^63 or more, so that TAN and COT give 0
// and SEC and CSC fail there.

double Sine(double v, TEvaluatorState& state);             // SIN
double Cosine(double v, TEvaluatorState& state);           // COS
double Tangent(double v, TEvaluatorState& state);          // TAN
double Cotangent(double v, TEvaluatorState& state);        // COT
double Secant(double v, TEvaluatorState& state);           // SEC
double Cosecant(double v, TEvaluatorState& state);         // CSC
double SineDegrees(double v, TEvaluatorState& state);      // SINW
double CosineDegrees(double v, TEvaluatorState& state);    // COSW
double TangentDegrees(double v, TEvaluatorState& state);   // TANW
double CotangentDegrees(double v, TEvaluatorState& state); // COTW
double ArcSine(double v, TEvaluatorState& state);          // ARCSIN
double ArcCosine(double v, TEvaluatorState& state);        // ARCCOS
double ArcTangent(double v, TEvaluatorState& state);       // ARCTAN
double ArcCotangent(double v, TEvaluatorState& state);     // ARCCOT
double ArcSecant(double v, TEvaluatorState& state);        // ARCSEC
double ArcCosecant(double v, TEvaluatorState& state);      // ARCCSC
double InclinationAngle(double v, TEvaluatorState& state); // ARCTANW: [0, pi)
double ArcSineAngle(double v, TEvaluatorState& state);     // ARCSINW
double TriangleWave(double v, TEvaluatorState& state);     // SZ
