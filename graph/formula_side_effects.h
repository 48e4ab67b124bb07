#pragma once
// Whether evaluating a formula can change what later evaluations return. Only then does the
// order and number of evaluations in a pass matter; otherwise f is a plain function of x
// for the whole pass and a value may be used again.

#include <string_view>

// Conservative: true for any text that could apply ';' (which sets P), draw a random number
// with MCARLO or run an auxiliary formula with F1 .. F5, also through a shortened name.
bool FormulaMayHaveSideEffects(std::string_view text);
