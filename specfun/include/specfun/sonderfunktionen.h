#pragma once
// Special functions: ln Gamma, Bessel J0 and J1 and digamma behind one dispatcher, and the
// Airy and Jacobi elliptic functions. Fixed published approximations, no state.

#include <cstdint>

// Kind code of SpecialFunction.
enum TSpecialFunctionKind : std::uint8_t {
    sfLnGamma = 2,
    sfBesselJ0 = 4,
    sfBesselJ1 = 5,
    sfDigamma = 16,
};

// Value of the function `kind` at x. `failed` is cleared on entry and set when the kernel
// refuses x; the value is then 0. `status` is the caller's status byte, cleared to 0 (ok) on
// entry. Unknown kinds fail.
double SpecialFunction(TSpecialFunctionKind kind, bool& failed, double x, std::uint8_t& status);

// Ai(x) and Bi(x). Above 25.77, and for NaN: Ai = 0, Bi = 1e10.
void AiryFunctions(double x, double& ai, double& bi);

// sn, cn and dn of u for the complementary parameter mc = 1 - k^2; mc < 0 (|k| > 1) goes
// through the reciprocal-modulus transformation.
void JacobiElliptic(double u, double mc, double& sn, double& cn, double& dn);
