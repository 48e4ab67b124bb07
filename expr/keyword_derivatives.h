#pragma once
// The derivatives of the keywords that a jet evaluation applies the chain rule with: the
// function's first three derivatives at its argument and the piece the argument lies on.
// None of these reads or writes the evaluator's state: the value itself comes from the plain
// function, which does.

#include <cstdint>

struct TKeywordDerivatives {
    long double D1 = 0; // g'(v)
    long double D2 = 0; // g''(v)
    long double D3 = 0; // g'''(v)
    // Which smooth piece of g the argument lies on (the period of TAN, the side of a pole of
    // GAMMA ...); 0 for a keyword that is smooth wherever it succeeds.
    std::uint64_t Piece = 0;
};

// For the special keyword `code` (IsSpecialKeyword) other than F1-F5, MCARLO and BETA, at the
// argument `v` whose value the plain keyword gave as `value`; `modulus` is Q, the modulus of
// SN, CN and DN.
TKeywordDerivatives SpecialKeywordDerivatives(int code, double v, double value, double modulus);

// The derivatives of GammaApprox at v (for BETA, which the jet composes from three of them).
TKeywordDerivatives GammaDerivatives(double v, double value);
