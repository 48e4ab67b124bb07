#pragma once
// Function application: the keyword's function on its evaluated argument.

// Applies the keyword with `functionCode` (a code where a keyword begins) to `argument`.
double ApplyKeyword(int functionCode, double argument);
