#include "fktint.h"

std::uint8_t EvalStatus = esOk;
double ParamP = 0;
double ParamQ = 0;
double ParamR = 0;
std::array<std::string, 5> AuxFormulas;
std::uint32_t RandomState = 0;

double EvaluateFormula(std::string_view text, double x) {
    (void)x;
    EvalStatus = text.empty() ? esSyntax : esOk;
    return 0;
}

void ResetEvaluatorState() {
    EvalStatus = esOk;
    ParamP = ParamQ = ParamR = 0;
    AuxFormulas = {};
    RandomState = 0;
}
