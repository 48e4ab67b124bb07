#pragma once
// The back end of the parser that computes nothing and keeps what the reading meets: the
// diagnosis looks through it for what went wrong. It neither reads nor writes the evaluator's
// state.

#include "eval_context.h"
#include "parser.h"

#include <vector>

struct TReadingLog {
    struct Value {};

    std::vector<TReadingEvent> events;

    void Notice(const TReadingEvent& event) { events.push_back(event); }

    static Value Number(double) { return {}; }
    static Value Load(TVariable) { return {}; }
    static void SyntaxError() {}
    static Value Failed() { return {}; }
    static Value Negate(Value) { return {}; }
    static Value WholePart(Value) { return {}; }
    static Value Magnitude(Value) { return {}; }
    static Value Operator(unsigned char, Value, Value) { return {}; }
    static Value Keyword(int, Value) { return {}; }
};
