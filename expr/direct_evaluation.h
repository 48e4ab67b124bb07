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

    static double Number(double v) { return v; }
    double Load(TVariable variable) const {
        switch (variable) {
        case TVariable::X: return x;
        case TVariable::P: return EvaluatorState.ParamP;
        case TVariable::Q: return EvaluatorState.ParamQ;
        default: return EvaluatorState.ParamR;
        }
    }
    static void SyntaxError() { EvaluatorState.EvalStatus = esSyntax; }
    static double Failed() {
        EvaluatorState.EvalStatus = esSyntax;
        return 0;
    }
    static double Negate(double v) { return -v; }
    static double WholePart(double v) { return ::WholePart(v); }
    static double Magnitude(double v) { return std::fabs(v); }
    static double Operator(unsigned char op, double left, double right) {
        return ApplyOperator(op, left, right);
    }
    static double Keyword(int code, double argument) {
        return IsSpecialKeyword(code) ? ApplySpecialKeyword(code, argument)
                                      : ApplyElementaryFunction(code, argument);
    }
};
