#pragma once
// The scanner: normalisation of the text and the routines that read numbers, operators and
// function names at the current position.

#include "eval_context.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The private copy the parser works on: decimal commas to points, blanks removed, a leading
// sign made binary ("-X^2" -> "0-X^2") and every "(-X^" turned into "(0-X^".
std::string NormaliseFormula(std::string_view text);

// For each character of NormaliseFormula(text), the 1-based position in `text` it comes from;
// an inserted 0 comes from the sign after it. Characters of `text` after the last one named
// were cut off.
std::vector<std::size_t> TypedPositions(std::string_view text, std::string_view normalised);

// Precedence of an operator character: 1 to 3, 0 for a closing bracket, -1 for a character
// that is no operator.
int PrecedenceOf(int c);

// True for a run of number characters that has its written value: "1.2.3", "1.5é" and "." do
// not (12, 15 and 0).
bool ReadsAsWritten(std::string_view numeral);

// Reads the run of number characters at the position; never sets the status.
double ReadNumber(TEvalContext& context);

// Reads the operator at the position into the lookahead; the last character is never read.
// Returns false for a character that is no operator: it closes like a bracket and is a
// syntax error.
bool ReadOperator(TEvalContext& context);

// Reads a function name and its "(" and returns its FunctionCode (0 if unknown: a syntax
// error).
int LookUpFunction(TEvalContext& context);
