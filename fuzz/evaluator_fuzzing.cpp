#include "evaluator_fuzzing.h"

#include "fuzz_input.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string DescribeEvaluation(std::string_view formula, double x) {
    std::string text = "\"";
    for (const char c : formula) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '"') {
            text += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        }
    }
    char abscissa[64];
    std::snprintf(abscissa, sizeof abscissa, "\" at x = %a (%.17g)", x, x);
    return text + abscissa;
}

double Compiled(TEvaluator& evaluator, std::string_view formula, double x) {
    return evaluator.EvaluateFormula(formula, x);
}

double Literal(TEvaluator& evaluator, std::string_view formula, double x) {
    return evaluator.EvaluateFormulaLiteral(formula, x);
}

double CheckedEvaluation(TEvaluator& evaluator, std::string_view formula, double x,
                         TEvaluation evaluation) {
    const TEvaluatorState before = evaluator.State;
    double value = 0;
    // Blanks are dropped when a formula is read, so the retry reads the same formula but
    // misses the cache of compiled formulas and compiles it again.
    const auto retry = [&] {
        evaluator.State = before;
        value = evaluation(evaluator, std::string(formula) + ' ', x);
    };
    RunWithinTimeLimit([&] { value = evaluation(evaluator, formula, x); }, retry,
                       [&] { return DescribeEvaluation(formula, x); });
    // NaN may flow, but nothing above the limit and no status outside the five.
    if (value > ValueLimit || evaluator.State.EvalStatus > esRange) {
        std::fprintf(stderr, "==BROKEN PROMISE== value %.17g, status %d: %s\n", value,
                     static_cast<int>(evaluator.State.EvalStatus),
                     DescribeEvaluation(formula, x).c_str());
        std::abort();
    }
    return value;
}
