#include "fktint.h"

#include "eval_context.h"
#include "parser.h"
#include "scanner.h"

#include <utility>

std::uint8_t EvalStatus = esOk;
double ParamP = 0;
double ParamQ = 0;
double ParamR = 0;
std::array<std::string, 5> AuxFormulas;
std::uint32_t RandomState = 0;

TEvalContext::TEvalContext(std::string normalisedText, double abscissa)
    : text(std::move(normalisedText)), length(static_cast<std::ptrdiff_t>(text.size())),
      x(abscissa) {}

double EvaluateFormula(std::string_view text, double x) {
    if (text.empty()) {
        EvalStatus = esSyntax;
        return 0;
    }
    TEvalContext context(NormaliseFormula(text), x);
    EvalStatus = esOk;
    double v = ParseExpression(context);
    if (v > ValueLimit) { // there is no lower bound
        v = ValueLimit;
        EvalStatus = esRange;
    }
    return v;
}

void ResetEvaluatorState() {
    EvalStatus = esOk;
    ParamP = ParamQ = ParamR = 0;
    AuxFormulas = {};
    RandomState = 0;
}
