/*
 * Routes a function code to the special keywords if it is one, otherwise to the elementary
 * functions.
 */
#include "functions.h"

#include "elementary_functions.h"
#include "special_keywords.h"

double ApplyKeyword(int functionCode, double argument) {
    if (IsSpecialKeyword(functionCode)) return ApplySpecialKeyword(functionCode, argument);
    return ApplyElementaryFunction(functionCode, argument);
}
