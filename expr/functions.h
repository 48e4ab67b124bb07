#pragma once
// Function application: the name, the argument and the keyword's function.

#include "eval_context.h"

// Reads a function name and its argument and applies the keyword. Names that select no
// keyword give 0 with esSyntax and leave the argument unread.
double ApplyFunction(TEvalContext& context);
