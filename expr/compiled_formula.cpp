/*
 * Turns formula text into a flat program once, then runs that program at any number of abscissas.
 * The parser drives a recorder that fills the formula being returned; a run hands the finished
 * program to the interpreter with a set of steps on plain doubles. The steps share the caller's
 * evaluator, taking parameters from its State and leaving the status there.
 */
#include "compiled_formula.h"

#include "expr/fktint.h"
#include "nonelementary_keywords.h"
#include "operators.h"
#include "parser.h"
#include "program_interpreter.h"
#include "program_recorder.h"
#include "scanner.h"

#include <cmath>

namespace {

// The steps on plain values, as EvaluateFormula computes them.
struct TPlainSteps {
    using Value = double;

    TEvaluator& e;

    static double Number(double v) { return v; }
    // Looked up at each load, so a program compiled earlier follows a later change of the
    // parameters.
    double P() const { return e.State.ParamP; }
    double Q() const { return e.State.ParamQ; }
    double R() const { return e.State.ParamR; }
    void SyntaxError() const { e.State.EvalStatus = esSyntax; }
    static double Negate(double v) { return -v; }
    // The leading :: reaches the free function; without it the member would call itself without
    // end.
    static double WholePart(double v) { return ::WholePart(v); }
    static double Magnitude(double v) { return std::fabs(v); }
    double Elementary(TElementaryFunction function, double v) const { return function(v, e.State); }
    double Special(int code, double v) const { return ApplySpecialKeyword(code, v, e); }
    static double Sum(double l, double r) { return ::Sum(l, r); }
    static double Difference(double l, double r) { return ::Difference(l, r); }
    double Product(double l, double r) const { return ::Product(l, r, e); }
    double Quotient(double l, double r) const { return ::Quotient(l, r, e); }
    double Operator(TOperatorFunction apply, double l, double r) const { return apply(l, r, e); }
    double SmallPower(double v, int n) const { return PowerBySmallWhole(v, n, e); }
    static void Stepped(double) {}
};

} // namespace

// A failing step reports through EvalStatus in the evaluator, so the returned number means nothing
// until that status is checked.
double RunProgram(const TCompiledFormula& formula, double x, TEvaluator& evaluator) {
    TPlainSteps steps{evaluator};
    return program_interpreter::Run(formula, x, steps);
}

TCompiledFormula CompileFormula(std::string_view text) {
    TCompiledFormula formula;
    TEvalContext context(NormaliseFormula(text));
    TProgramRecorder recorder(formula);
    ParseExpression(context, recorder);
    recorder.Finish();
    return formula;
}
