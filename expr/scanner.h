#pragma once
// The scanner: normalisation of the text and the routines that read numbers, operators and
// function names at the current position.

#include "eval_context.h"

#include <string>
#include <string_view>

// The private copy the parser works on: decimal commas to points, blanks removed, a leading
// sign made binary ("-X^2" -> "0-X^2") and every "(-X^" turned into "(0-X^".
std::string NormaliseFormula(std::string_view text);

// Reads the run of number characters at the position; never sets the status.
double ReadNumber(TEvalContext& context);

// Reads the operator at the position into the lookahead; the last character is never read.
// Returns false for a character that is no operator: it closes like a bracket and is a
// syntax error.
bool ReadOperator(TEvalContext& context);

// Reads a function name and its "(" and returns its FunctionCode (0 if unknown: a syntax
// error).
int LookUpFunction(TEvalContext& context);
