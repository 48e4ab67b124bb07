#pragma once
// Numbers as the screen shows them: fixed decimals, no trailing zeros and never "-0", with the
// decimal comma of the German screen or, in English, a decimal point.

#include <string>

// `value` with `decimals` places, trailing zeros removed, `decimalMark` between the whole part
// and the decimals, never "-0", padded on the left with blanks to `width` characters.
std::string FormatFixed(int width, int decimals, double value, char decimalMark = ',');

// FormatFixed(1, 2, value) with an explicit sign; anything that shows as 0 is "+0".
std::string FormatSigned(double value, char decimalMark = ',');

// A readout that must not hide a small value: two decimals where they keep at least two
// significant digits, three significant digits below 0,1 ("0,0425", "0,000002"), and
// "1,23e-16" where even that would take more than 15 decimals.
std::string FormatReadout(double value, char decimalMark = ',');

// The shortest text that reads back as the same double: "0,1", "-7,72", "1e+300" with a
// decimal comma. For finite values.
std::string FormatShortest(double value, char decimalMark = ',');
