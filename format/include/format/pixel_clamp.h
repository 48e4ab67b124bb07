#pragma once
// Reals turned into pixel coordinates that can never overflow the painter.

// Pixel coordinates handed to the painter stay within +-PixelLimit.
inline constexpr int PixelLimit = 100000;

// Rounds to the nearest integer (ties to even), limited to +-PixelLimit; NaN gives
// -PixelLimit.
int ClampRound(long double x);

// A length of the 400 x 400 reference square in pixels: ClampRound(n * scaleFactor).
int ScaledLength(int n, double scaleFactor);
