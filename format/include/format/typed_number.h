#pragma once
// A number typed on a command line, by one rule for both programs: digits with a decimal point
// or a decimal comma, as formulas take them.

#include <string_view>

// Why a typed number is refused; None when it is taken.
enum class TNumberFault { None, Malformed, NotFinite, TooLarge, TooSmall };

struct TTypedNumber {
    double Value = 0;
    TNumberFault Fault = TNumberFault::None;
};

// An optional sign, digits with at most one decimal point or decimal comma, and an optional
// exponent ("0,5", "+.5", "-2.5e1") that a double holds, subnormal numbers included. Anything
// else is refused with its fault: an infinity or NaN is not finite, a number beyond the doubles
// is too large, and one that would read as 0 without being 0 is too small.
TTypedNumber ReadTypedNumber(std::string_view text);
