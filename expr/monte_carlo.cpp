/*
 * Advances a 32-bit linear congruential generator held in the evaluator's state by one step per
 * call and scales the result to the requested range, so the starting RandomState fixes the whole
 * sequence.
 */
#include "expr/fktint.h"
#include "keyword_routines.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint32_t RandomMultiplier = 134775813;
constexpr double TwoPow32 = 4294967296.0;
constexpr double TwoPow63 = 9223372036854775808.0;

std::uint32_t NextRandomState(TEvaluatorState& state) {
    state.RandomState = state.RandomState * RandomMultiplier + 1;
    return state.RandomState;
}

} // namespace

double MonteCarlo(double x, TEvaluatorState& state) {
    // Drawn before the argument is checked, so a failing call advances the generator too.
    const std::uint32_t drawn = NextRandomState(state);
    if (x == 0) return drawn / TwoPow32;
    // From 2^63 on (and for NaN) truncation to 64 bits is undefined.
    if (!(std::abs(x) < TwoPow63)) {
        state.EvalStatus = esDomain;
        return 0;
    }
    const auto n = static_cast<std::uint32_t>(static_cast<std::int64_t>(x));
    // The upper half of the 64-bit product scales the draw without a division: drawn = 2^31 with n
    // = 6 gives 3.
    const auto high = static_cast<std::uint32_t>((std::uint64_t{drawn} * n) >> 32);
    return static_cast<std::int32_t>(high);
}
