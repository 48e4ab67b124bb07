#pragma once
// The back end of the parser that computes nothing and keeps what the reading meets: the
// diagnosis looks through it for what went wrong. It neither reads nor writes the evaluator's
// state.

#include "eval_context.h"
#include "operators.h"
#include "parser.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

// The value of the keyword with FunctionCode `code` at a number, where the reading tells it
// without evaluating: TANH, COTH and EULERPHI where they have one.
std::optional<double> ConstantKeywordValue(int code, double argument);

// A keyword applied to its argument.
struct TKeywordCall {
    std::ptrdiff_t at;              // where its name begins, 1-based
    std::ptrdiff_t end;             // after its name and "(", as the KeywordName event has it
    int code = 0;                   // FunctionCode
    std::optional<double> argument; // where the reading tells it without evaluating
};

struct TReadingLog {
    // A number written out, a constant, or one of them in brackets, negated, as a magnitude or
    // joined by operators (an argument such as 2*25 is a constant too), and TANH, COTH and
    // EULERPHI of such a value: the values the reading tells without evaluating. Nothing for
    // any other value.
    struct Value {
        std::optional<double> number;
    };

    std::vector<TReadingEvent> events;
    std::vector<TKeywordCall> calls;    // in the order of their names
    std::vector<std::size_t> openCalls; // those whose argument is being read
    Value formula;                      // the whole formula's, once read

    void Notice(const TReadingEvent& event) {
        events.push_back(event);
        if (event.kind != TReadingEvent::KeywordName) return;
        openCalls.push_back(calls.size());
        calls.push_back({event.at, event.end});
    }

    static Value Number(double v) { return {v}; }
    static Value Load(TVariable) { return {}; }
    static void SyntaxError() {}
    static Value Failed() { return {}; }
    static Value Negate(Value v) { return {v.number ? std::optional(-*v.number) : std::nullopt}; }
    static Value WholePart(Value) { return {}; }
    static Value Magnitude(Value v) {
        return {v.number ? std::optional(std::fabs(*v.number)) : std::nullopt};
    }
    static Value Operator(unsigned char op, Value left, Value right) {
        if (!left.number || !right.number) return {};
        return {ConstantOperation(op, *left.number, *right.number)};
    }
    Value Keyword(int code, Value argument) {
        TKeywordCall& call = calls[openCalls.back()];
        openCalls.pop_back();
        call.code = code;
        call.argument = argument.number;
        return {argument.number ? ConstantKeywordValue(code, *argument.number) : std::nullopt};
    }
};
