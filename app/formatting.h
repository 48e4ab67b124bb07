#pragma once
// Numbers as the screen shows them: fixed decimals with a decimal comma, and reals
// turned into pixel coordinates that can never overflow the painter.

#include <string>

// `value` with `decimals` places, trailing zeros removed, decimal comma, never "-0",
// padded on the left with blanks to `width` characters.
std::string FormatFixed(int width, int decimals, double value);

// Rounds to the nearest integer (ties to even), limited to +-100000; NaN gives -100000.
int ClampRound(long double x);

// A length of the 400 x 400 reference square in pixels: ClampRound(n * scaleFactor).
int ScaledLength(int n, double scaleFactor);
