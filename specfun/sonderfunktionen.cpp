/*
 * Resets both outputs, then hands x to the kernel for the kind; the Bessel kernels cannot refuse,
 * so they take no flag.
 */
#include "specfun/sonderfunktionen.h"

#include "dispatcher_kernels.h"

double SpecialFunction(TSpecialFunctionKind kind, bool& failed, double x, std::uint8_t& status) {
    failed = false;
    status = 0;
    switch (kind) {
    case sfLnGamma: return LnGamma(x, failed);
    case sfBesselJ0: return BesselJ0(x);
    case sfBesselJ1: return BesselJ1(x);
    case sfDigamma: return Digamma(x, failed);
    }
    failed = true;
    return 0;
}
