#pragma once
// vellorind-eval: the formula evaluator on the command line, for value tables, checks and
// scripted runs without the window.

#include "format/typed_number.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Runs the tool on the arguments after the program name; returns the exit status.
int RunEvalTool(std::span<const std::string> args, std::istream& in, std::ostream& out,
                std::ostream& err);

// An abscissa as typed, by the rule of ReadTypedNumber: a decimal number with a point or a comma
// (an exponent is allowed) that a double holds, subnormal numbers included; nothing for anything
// else, infinities and NaN included.
std::optional<double> ParseAbscissa(std::string_view text);

// Why ParseAbscissa refuses a text; None when it takes it.
using AbscissaFault = TNumberFault;
AbscissaFault AbscissaFaultOf(std::string_view text);

// The formula as the evaluator reads it: Windows-1252 bytes. Valid UTF-8 that contains É, ·
// or é is converted (characters outside the code page become '?'); anything else stays as it is.
std::string FormulaBytes(std::string_view typed);

// A formula given as an argument, upper-cased as the window's formula box does it: FormulaBytes
// with every letter the code page has in capitals.
std::string FormulaArgument(std::string_view typed);

// The character typed at each byte of FormulaBytes(typed), which names the characters the
// formula cannot hold; nothing if `typed` is no UTF-8.
std::u32string TypedCharacters(std::string_view typed);
