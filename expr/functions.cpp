#include "functions.h"

#include "elementary_functions.h"
#include "fktint.h"
#include "keywords.h"
#include "parser.h"
#include "scanner.h"
#include "special_keywords.h"

double ApplyFunction(TEvalContext& context) {
    const int code = LookUpFunction(context);
    if (!IsKeywordCode(code)) {
        EvalStatus = esSyntax;
        return 0;
    }
    const double argument = ParseExpression(context);
    if (IsSpecialKeyword(code)) return ApplySpecialKeyword(code, argument);
    return ApplyElementaryFunction(code, argument);
}
