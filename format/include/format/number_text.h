#pragma once
// Numbers as the screen shows them: fixed decimals with a decimal comma, no trailing zeros and
// never "-0".

#include <string>

// `value` with `decimals` places, trailing zeros removed, decimal comma, never "-0",
// padded on the left with blanks to `width` characters.
std::string FormatFixed(int width, int decimals, double value);

// FormatFixed(1, 2, value) with an explicit sign; anything that shows as 0 is "+0".
std::string FormatSigned(double value);

// The shortest text that reads back as the same double, with a decimal comma: "0,1", "-7,72",
// "1e+300". For finite values.
std::string FormatShortest(double value);
