#pragma once
// The back end of the parser that computes nothing and notes whether the reading hands it a
// step that changes the evaluator's state for later evaluations. It neither reads nor writes
// that state or the compiled formulas, so any thread may read with it.

#include "eval_context.h"
#include "nonelementary_keywords.h"
#include "operators.h"

struct TSideEffectScan {
    struct Value {};

    bool found = false;

    static Value Number(double) { return {}; }
    static Value Load(TVariable) { return {}; }
    static void SyntaxError() {}
    static Value Failed() { return {}; }
    static Value Negate(Value v) { return v; }
    static Value WholePart(Value v) { return v; }
    static Value Magnitude(Value v) { return v; }
    Value Operator(unsigned char op, Value, Value) {
        found = found || OperatorChangesState(op);
        return {};
    }
    Value Keyword(int code, Value) {
        found = found || KeywordChangesState(code);
        return {};
    }
};
