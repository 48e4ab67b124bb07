#pragma once
// What the steps of a jet evaluation share: the values on the program's stack, the jet of P
// and the key of the smooth piece the abscissa lies on.

#include "expr/fktint.h"
#include "jet_arithmetic.h"
#include "portable/portable.h"

#include <cstdint>

// Derivatives between two steps: rounded to doubles as the values are, each step computing
// in long double from them, as the plain operators do. Loads and stores of doubles cost a
// fraction of extended ones, which dominate a jet program's time.
// Trivial to construct, so that a program's stack costs nothing until it is used; {} is 0.
struct TStoredSlopes {
    double D1;
    double D2;
    double D3;

    TStoredSlopes() = default;
    TStoredSlopes(const TSlopes& d) // NOLINT: rounds as a step's result is rounded
        : D1(static_cast<double>(d.D1)), D2(static_cast<double>(d.D2)),
          D3(static_cast<double>(d.D3)) {}
    operator TSlopes() const { return {D1, D2, D3}; } // NOLINT: exact
};

// One value of a jet program: the plain value, bit for bit, and its derivatives.
struct TJetValue {
    double F;
    TStoredSlopes D;
};

inline TJetValue Constant(double v) {
    return {v, {}};
}

inline TTaylor Extended(const TJetValue& v) {
    return {v.F, v.D};
}

// -1, 0, +1 and NaN apart, as a choice to mix into a piece key.
inline std::uint64_t SignChoice(long double v) {
    return v < 0 ? 1 : (v > 0 ? 2 : (v == 0 ? 3 : 4));
}

inline std::uint64_t BitsChoice(double v) {
    return portable::bit_cast<std::uint64_t>(v);
}

// Moves v by about a unit in its last place, up if `up`: what another rounding could have
// given.
inline double JitteredReal(double v, bool up) {
    return v + (up ? 0x1p-52 : -0x1p-52) * v;
}

// Each part of v jittered in a direction drawn from `state`, one draw for all four.
inline void JitterValue(TJetValue& v, std::uint64_t& state) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    v.F = JitteredReal(v.F, (state >> 63 & 1) != 0);
    v.D.D1 = JitteredReal(v.D.D1, (state >> 62 & 1) != 0);
    v.D.D2 = JitteredReal(v.D.D2, (state >> 61 & 1) != 0);
    v.D.D3 = JitteredReal(v.D.D3, (state >> 60 & 1) != 0);
}

struct TJetContext {
    TEvaluator& Evaluator; // whose state the plain values read and write
    TJetValue P;           // ParamP as ';' last set it, with its derivatives
    std::uint64_t Piece = 0;
    bool Declined = false; // MCARLO was drawn
    int AuxNesting = 0;    // F1-F5 running inside each other
    // Not 0: each step's result is jittered, and this is the state of the draw.
    std::uint64_t Jitter = 0;

    // Mixes one discrete choice into the piece key; the order of the choices counts.
    void Mix(std::uint64_t choice) {
        Piece = (std::rotl(Piece, 5) ^ choice) * 0x9E3779B97F4A7C15ULL;
    }
    // Mixes a choice together with the status the step left.
    void Note(std::uint64_t choice = 0) { Mix(choice << 3 | Evaluator.State.EvalStatus); }
};
