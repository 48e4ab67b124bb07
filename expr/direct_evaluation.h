/*
 * Lets the parser evaluate a formula while reading it, with plain doubles as its values. Constants
 * and variables enter as operands, and each operator or keyword returns its result at once for the
 * next step. Parameters and the error status are shared through the evaluator's State.
 */
#pragma once
// The back end of the parser that computes each step as it is read: the literal evaluator.

#include "elementary_functions.h"
#include "eval_context.h"
#include "expr/fktint.h"
#include "nonelementary_keywords.h"
#include "operators.h"

#include <cmath>

struct TDirectEvaluation {
    using Value = double;

    double x;
    TEvaluator& evaluator;

    static double Number(double v) { return v; }
    double Load(TVariable variable) const {
        switch (variable) {
        case TVariable::X: return x;
        case TVariable::P: return evaluator.State.ParamP;
        case TVariable::Q: return evaluator.State.ParamQ;
        // Whatever is not X, P or Q reads ParamR, so a new variable needs its own case.
        default: return evaluator.State.ParamR;
        }
    }
    void SyntaxError() const { evaluator.State.EvalStatus = esSyntax; }
    // Unlike SyntaxError, this also supplies a value; the 0 is only a filler, and the status tells
    // it from a real result.
    double Failed() const {
        evaluator.State.EvalStatus = esSyntax;
        return 0;
    }
    static double Negate(double v) { return -v; }
    static double WholePart(double v) { return ::WholePart(v); }
    static double Magnitude(double v) { return std::fabs(v); }
    double Operator(unsigned char op, double left, double right) const {
        return ApplyOperator(op, left, right, evaluator);
    }
    double Keyword(int code, double argument) const {
        return IsSpecialKeyword(code) ? ApplySpecialKeyword(code, argument, evaluator)
                                      : ApplyElementaryFunction(code, argument, evaluator.State);
    }
};
