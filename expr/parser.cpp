#include "parser.h"

#include "elementary_functions.h"
#include "fktint.h"
#include "functions.h"
#include "keywords.h"
#include "operators.h"
#include "scanner.h"

#include <cmath>
#include <numbers>

namespace {

bool IsFunctionLetter(int c) {
    return (c >= 'A' && c <= 'J') || (c >= 'L' && c <= 'O') || c == 'S' || c == 'T' || c == 'V' ||
           c == 'W';
}

bool OpensNesting(int c) {
    return IsFunctionLetter(c) || c == '(' || c == '[' || c == '|';
}

// K0 to K6 by the next character; K7 to K9 are 0 and anything else is K0.
double ReadKConstant(TEvalContext& context) {
    const int selector = CharAt(context, context.position + 1);
    context.position += 2;
    if (selector >= '0' && selector <= '6') return KConstants[selector - '0'];
    if (selector >= '7' && selector <= '9') return 0;
    return KConstants[0];
}

// "PI" is pi, "PHI" the golden ratio, any other P the variable.
double ReadP(TEvalContext& context) {
    const int next = CharAt(context, context.position + 1);
    if (next == 'I') {
        context.position += 2;
        return std::numbers::pi;
    }
    if (next == 'H' && CharAt(context, context.position + 2) == 'I') {
        context.position += 3;
        return static_cast<double>((std::sqrt(5.0L) + 1) / 2);
    }
    ++context.position;
    return ParamP;
}

double ReadSimpleFactor(TEvalContext& context, int c) {
    ++context.position;
    switch (c) {
    case 'Q': return ParamQ;
    case 'R': return ParamR;
    case 'X': return context.x;
    default: return static_cast<double>(std::exp(1.0L)); // É
    }
}

double ParseBracketOrFunction(TEvalContext& context, int opener) {
    if (IsFunctionLetter(opener)) return ApplyFunction(context);
    ++context.position;
    const double v = ParseExpression(context);
    if (opener == '[') return WholePart(v);
    if (opener == '|') return std::fabs(v);
    return v;
}

// Nesting too deep for the stack: the formula is read as if it ended before this opener.
double CutTextHere(TEvalContext& context) {
    context.text.resize(static_cast<std::size_t>(context.position - 1));
    context.length = context.position - 1;
    EvalStatus = esSyntax;
    return 0;
}

double ParseNested(TEvalContext& context, int opener) {
    if (context.nestingDepth >= MaxNestingDepth) return CutTextHere(context);
    ++context.nestingDepth;
    const double v = ParseBracketOrFunction(context, opener);
    --context.nestingDepth;
    return v;
}

} // namespace

double ParseExpression(TEvalContext& context) {
    double v = ParseOperand(context);
    while (context.lookaheadPrecedence > 0)
        v = ApplyOperatorLevel(context, v);
    return v;
}

double ParseOperand(TEvalContext& context) {
    double v = 0;
    if (CurrentChar(context) == '-') {
        ++context.position;
        v = -ParseFactor(context);
    } else {
        v = ParseFactor(context);
    }
    ReadOperator(context);
    while (context.lookaheadPrecedence > context.levelPrecedence) {
        v = ApplyOperatorLevel(context, v);
    }
    return v;
}

double ApplyOperatorLevel(TEvalContext& context, double left) {
    context.SavedLevels.push_back({context.levelOperator, context.levelPrecedence});
    do {
        context.levelOperator = context.lookaheadOperator;
        context.levelPrecedence = context.lookaheadPrecedence;
        const double right = ParseOperand(context);
        left = ApplyOperator(context.levelOperator, left, right);
    } while (context.lookaheadPrecedence >= context.levelPrecedence);
    context.levelOperator = context.SavedLevels.back().levelOperator;
    context.levelPrecedence = context.SavedLevels.back().levelPrecedence;
    context.SavedLevels.pop_back();
    return left;
}

double ParseFactor(TEvalContext& context) {
    const int c = CurrentChar(context);
    if ((c >= '0' && c <= '9') || c == '.') return ReadNumber(context);
    if (OpensNesting(c)) return ParseNested(context, c);
    switch (c) {
    case 'K': return ReadKConstant(context);
    case 'P': return ReadP(context);
    case 'Q':
    case 'R':
    case 'X':
    case EulerSign: return ReadSimpleFactor(context, c);
    default: EvalStatus = esSyntax; return 0; // position stays: the character is read next
    }
}
