#pragma once
// What to write instead of what the formula language does not read.

#include <string>
#include <string_view>

// The formula text (UTF-8) for a character the language lacks: "PI" for pi, "^2" for a
// superscript two, "X" for x; empty if there is no advice. `typed` is the character the user
// typed, 0 if unknown; `byte` is what reached the formula.
std::string ReplacementFor(char32_t typed, unsigned char byte);

// The exponent of a number in E notation, read from the text after the E: an optional sign and
// digits; empty if there are no digits.
std::string_view ExponentAfter(std::string_view rest);

// `mantissa` (digits with at most one point) times ten to the `exponent`, written as the
// language reads numbers: "1000" for 1 and 3, "0.025" for 2.5 and -2; as "1*10^300" where the
// digits would be too many to read.
std::string WithoutExponent(std::string_view mantissa, std::string_view exponent);
