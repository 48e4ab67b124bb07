#pragma once
// The kernels behind SpecialFunction. A kernel that refuses its argument sets `failed` and
// returns 0; it never clears the flag.

double LnGamma(double x, bool& failed);
double BesselJ0(double x);
double BesselJ1(double x);
double Digamma(double x, bool& failed);
