#include "fktint.h"

#include "aux_formula.h"
#include "direct_evaluation.h"
#include "eval_context.h"
#include "formula_cache.h"
#include "parser.h"
#include "scanner.h"

#include <utility>

std::uint8_t EvalStatus = esOk;
double ParamP = 0;
double ParamQ = 0;
double ParamR = 0;
std::array<std::string, 5> AuxFormulas;
std::uint32_t RandomState = 0;

namespace {

// True while EvaluateFormulaLiteral runs, so that F1-F5 inside are read literally too.
bool ReadingLiterally = false;

double EmptyFormula() {
    EvalStatus = esSyntax;
    return 0;
}

double LimitResult(double v) {
    if (v > ValueLimit) { // there is no lower bound
        EvalStatus = esRange;
        return ValueLimit;
    }
    return v;
}

double ReadLiterally(std::string_view text, double x) {
    TEvalContext context(NormaliseFormula(text));
    TDirectEvaluation direct{x};
    EvalStatus = esOk;
    return LimitResult(ParseExpression(context, direct));
}

} // namespace

TEvalContext::TEvalContext(std::string normalisedText)
    : text(std::move(normalisedText)), length(static_cast<std::ptrdiff_t>(text.size())) {}

double EvaluateFormula(std::string_view text, double x) {
    if (text.empty()) return EmptyFormula();
    const TCompiledFormula& formula = CachedFormula(text);
    EvalStatus = esOk;
    return LimitResult(RunCompiledFormula(formula, x));
}

double EvaluateFormulaLiteral(std::string_view text, double x) {
    if (text.empty()) return EmptyFormula();
    const bool outer = ReadingLiterally;
    ReadingLiterally = true;
    const double v = ReadLiterally(text, x);
    ReadingLiterally = outer;
    return v;
}

double EvaluateAuxFormula(std::string_view text, double x) {
    return ReadingLiterally ? EvaluateFormulaLiteral(text, x) : EvaluateFormula(text, x);
}

void ResetEvaluatorState() {
    EvalStatus = esOk;
    ParamP = ParamQ = ParamR = 0;
    AuxFormulas = {};
    RandomState = 0;
}
