#pragma once
// The trigonometric keywords in radians and degrees, their inverses and the triangle wave.
// Sine and cosine are 0 for arguments of magnitude 2^63 or more, so that TAN and COT give 0
// and SEC and CSC fail there.

double Sine(double v);             // SIN
double Cosine(double v);           // COS
double Tangent(double v);          // TAN
double Cotangent(double v);        // COT
double Secant(double v);           // SEC
double Cosecant(double v);         // CSC
double SineDegrees(double v);      // SINW
double CosineDegrees(double v);    // COSW
double TangentDegrees(double v);   // TANW
double CotangentDegrees(double v); // COTW
double ArcSine(double v);          // ARCSIN
double ArcCosine(double v);        // ARCCOS
double ArcTangent(double v);       // ARCTAN
double ArcCotangent(double v);     // ARCCOT
double ArcSecant(double v);        // ARCSEC
double ArcCosecant(double v);      // ARCCSC
double InclinationAngle(double v); // ARCTANW: [0, pi)
double ArcSineAngle(double v);     // ARCSINW
double TriangleWave(double v);     // SZ
