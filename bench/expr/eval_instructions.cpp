// Evaluates one formula of the benchmark set many times in one evaluator, so that callgrind
// can count the instructions per evaluation, which a loaded machine does not disturb:
//   eval_instructions compiled|jet|muparser|native <formula index> <evaluations>
// Only EvaluateAcrossThePlot is meant to be counted (bench/expr/count_instructions.sh).
#include "bench_formulas.h"
#include "expr/fktint.h"
#include "expr/jet.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <muParser.h>
#include <string>
#include <string_view>

namespace {

using namespace bench_formulas;

// The abscissas of a plot from -10 to 10, one per evaluation; the sum keeps every result.
template <class Evaluate>
[[gnu::noinline]] double EvaluateAcrossThePlot(long evaluations, Evaluate evaluate) {
    double x = -10;
    double sum = 0;
    for (long i = 0; i < evaluations; ++i) {
        sum += evaluate(x);
        x = x < 10 ? x + 0.02 : -10;
    }
    return sum;
}

double Run(std::string_view engine, const TBenchFormula& f, long evaluations) {
    if (engine == "compiled") {
        const std::string text = f.formula;
        TEvaluator evaluator;
        evaluator.EvaluateFormula(text, 0); // compiles outside the counted part
        return EvaluateAcrossThePlot(evaluations,
                                     [&](double x) { return evaluator.EvaluateFormula(text, x); });
    }
    if (engine == "jet") {
        const std::string text = f.formula;
        TEvaluator evaluator;
        evaluator.EvaluateFormula(text, 0);
        return EvaluateAcrossThePlot(
            evaluations, [&](double x) { return EvaluateFormulaJet(evaluator, text, x).Jet.D3; });
    }
    if (engine == "muparser") {
        double x = 0;
        mu::Parser parser;
        parser.DefineVar("X", &x);
        parser.SetExpr(f.muparser);
        parser.Eval(); // compiles outside the counted part
        return EvaluateAcrossThePlot(evaluations, [&](double at) {
            x = at;
            return parser.Eval();
        });
    }
    const auto native = f.native; // called through its pointer, like the evaluators
    return EvaluateAcrossThePlot(evaluations, [&](double x) { return native(x); });
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: eval_instructions compiled|jet|muparser|native INDEX COUNT\n");
        return 2;
    }
    const long index = std::strtol(argv[2], nullptr, 10);
    const long evaluations = std::strtol(argv[3], nullptr, 10);
    if (index < 0 || index >= static_cast<long>(std::size(Formulas)) || evaluations < 0) return 2;
    const TBenchFormula& f = Formulas[index];
    std::printf("%s %g\n", f.name, Run(argv[1], f, evaluations));
}
