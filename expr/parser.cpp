#include "parser.h"

#include "direct_evaluation.h"
#include "eval_limits.h"
#include "keywords.h"
#include "program_recorder.h"
#include "reading_log.h"
#include "scanner.h"
#include "side_effect_scan.h"

#include <cmath>
#include <numbers>

namespace {

template <class Backend>
using ValueOf = typename Backend::Value;

// Only a back end that diagnoses the text is told what the reading meets; for the others the
// notices vanish when compiled.
template <class Backend>
void Notice(Backend& backend, const TReadingEvent& event) {
    if constexpr (requires { backend.Notice(event); }) backend.Notice(event);
}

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
template <class Backend>
ValueOf<Backend> ReadP(TEvalContext& context, Backend& backend) {
    const int next = CharAt(context, context.position + 1);
    if (next == 'I') {
        context.position += 2;
        return backend.Number(std::numbers::pi);
    }
    if (next == 'H' && CharAt(context, context.position + 2) == 'I') {
        context.position += 3;
        return backend.Number(static_cast<double>((std::sqrt(5.0L) + 1) / 2));
    }
    ++context.position;
    return backend.Load(TVariable::P);
}

template <class Backend>
ValueOf<Backend> ReadSimpleFactor(TEvalContext& context, Backend& backend, int c) {
    ++context.position;
    switch (c) {
    case 'Q': return backend.Load(TVariable::Q);
    case 'R': return backend.Load(TVariable::R);
    case 'X': return backend.Load(TVariable::X);
    default: return backend.Number(static_cast<double>(std::exp(1.0L))); // É
    }
}

// A function name and its argument. Names that select no keyword give 0 with esSyntax and
// leave the argument unread.
template <class Backend>
ValueOf<Backend> ParseFunction(TEvalContext& context, Backend& backend) {
    const auto at = context.position;
    const int code = LookUpFunction(context);
    Notice(backend, {IsKeywordCode(code) ? TReadingEvent::KeywordName : TReadingEvent::UnknownName,
                     at, context.position});
    if (code == 0) backend.SyntaxError();
    if (!IsKeywordCode(code)) return backend.Failed();
    const auto argument = ParseExpression(context, backend);
    return backend.Keyword(code, argument);
}

template <class Backend>
ValueOf<Backend> ParseBracketOrFunction(TEvalContext& context, Backend& backend, int opener) {
    if (IsFunctionLetter(opener)) return ParseFunction(context, backend);
    ++context.position;
    const auto v = ParseExpression(context, backend);
    if (opener == '[') return backend.WholePart(v);
    if (opener == '|') return backend.Magnitude(v);
    return v;
}

// Nesting too deep for the stack: the formula is read as if it ended before this opener.
template <class Backend>
ValueOf<Backend> CutTextHere(TEvalContext& context, Backend& backend) {
    Notice(backend, {TReadingEvent::TooDeep, context.position});
    context.text.resize(static_cast<std::size_t>(context.position - 1));
    context.length = context.position - 1;
    return backend.Failed();
}

template <class Backend>
ValueOf<Backend> ParseNested(TEvalContext& context, Backend& backend, int opener) {
    if (context.nestingDepth >= MaxNestingDepth) return CutTextHere(context, backend);
    ++context.nestingDepth;
    const auto v = ParseBracketOrFunction(context, backend, opener);
    --context.nestingDepth;
    return v;
}

template <class Backend>
ValueOf<Backend> ParseNumeral(TEvalContext& context, Backend& backend) {
    const auto at = context.position;
    const double v = ReadNumber(context);
    Notice(backend, {TReadingEvent::Numeral, at, context.position});
    return backend.Number(v);
}

template <class Backend>
ValueOf<Backend> ParseKConstant(TEvalContext& context, Backend& backend) {
    Notice(backend, {TReadingEvent::KConstant, context.position});
    return backend.Number(ReadKConstant(context));
}

// A number, constant, variable, bracketed expression or function application.
template <class Backend>
ValueOf<Backend> ParseFactor(TEvalContext& context, Backend& backend) {
    const int c = CurrentChar(context);
    if ((c >= '0' && c <= '9') || c == '.') return ParseNumeral(context, backend);
    if (OpensNesting(c)) return ParseNested(context, backend, c);
    switch (c) {
    case 'K': return ParseKConstant(context, backend);
    case 'P': return ReadP(context, backend);
    case 'Q':
    case 'R':
    case 'X':
    case EulerSign: return ReadSimpleFactor(context, backend, c);
    default: // position stays: the character is read next
        Notice(backend, {TReadingEvent::NoOperand, context.position});
        return backend.Failed();
    }
}

// The operator after an operand into the lookahead; a character that is none is a syntax error.
template <class Backend>
void ParseOperator(TEvalContext& context, Backend& backend) {
    const auto at = context.position;
    if (!ReadOperator(context)) {
        Notice(backend, {TReadingEvent::NoOperator, at});
        backend.SyntaxError();
    } else if (context.lookaheadPrecedence == 0) {
        const auto kind = context.position > at ? TReadingEvent::Closer : TReadingEvent::TextEnd;
        Notice(backend, {kind, at, 0, context.nestingDepth});
    }
}

template <class Backend>
ValueOf<Backend> ApplyOperatorLevel(TEvalContext& context, Backend& backend, ValueOf<Backend> left);

// An optional unary minus and a factor, then the operators that bind tighter than the level.
template <class Backend>
ValueOf<Backend> ParseOperand(TEvalContext& context, Backend& backend) {
    const bool negated = CurrentChar(context) == '-';
    if (negated) ++context.position;
    auto v = ParseFactor(context, backend);
    if (negated) v = backend.Negate(v);
    ParseOperator(context, backend);
    while (context.lookaheadPrecedence > context.levelPrecedence) {
        v = ApplyOperatorLevel(context, backend, v);
    }
    return v;
}

// Applies the lookahead operator and all that follow at its precedence to `left`.
template <class Backend>
ValueOf<Backend> ApplyOperatorLevel(TEvalContext& context, Backend& backend,
                                    ValueOf<Backend> left) {
    context.SavedLevels.push_back({context.levelOperator, context.levelPrecedence});
    do {
        context.levelOperator = context.lookaheadOperator;
        context.levelPrecedence = context.lookaheadPrecedence;
        const auto right = ParseOperand(context, backend);
        left = backend.Operator(context.levelOperator, left, right);
    } while (context.lookaheadPrecedence >= context.levelPrecedence);
    context.levelOperator = context.SavedLevels.back().levelOperator;
    context.levelPrecedence = context.SavedLevels.back().levelPrecedence;
    context.SavedLevels.pop_back();
    return left;
}

} // namespace

bool StartsOperand(int c) {
    return (c >= '0' && c <= '9') || c == '.' || OpensNesting(c) || c == 'K' || c == 'P' ||
           c == 'Q' || c == 'R' || c == 'X' || c == EulerSign;
}

template <class Backend>
ValueOf<Backend> ParseExpression(TEvalContext& context, Backend& backend) {
    auto v = ParseOperand(context, backend);
    while (context.lookaheadPrecedence > 0)
        v = ApplyOperatorLevel(context, backend, v);
    return v;
}

template double ParseExpression(TEvalContext&, TDirectEvaluation&);
template TProgramRecorder::Value ParseExpression(TEvalContext&, TProgramRecorder&);
template TReadingLog::Value ParseExpression(TEvalContext&, TReadingLog&);
template TSideEffectScan::Value ParseExpression(TEvalContext&, TSideEffectScan&);
