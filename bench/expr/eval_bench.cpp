// Evaluations per second of the formula evaluator: the default formula and longer ones.
#include "fktint.h"

#include <benchmark/benchmark.h>

namespace {

void EvaluateAcrossThePlot(benchmark::State& state, const char* formula) {
    double x = -10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluateFormula(formula, x));
        x = x < 10 ? x + 0.02 : -10;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(EvaluateAcrossThePlot, Default, "X*SIN(X+1)");
BENCHMARK_CAPTURE(EvaluateAcrossThePlot, Polynomial, "0.5*X^4-3*X^3+2.5*X^2-X+7");
BENCHMARK_CAPTURE(EvaluateAcrossThePlot, GaussianBell, "EXP(-X^2/2)/SQRT(2*PI)*(1+0.1*COS(3*X))");
BENCHMARK_CAPTURE(EvaluateAcrossThePlot, Mixed,
                  "LOG(ABS(X)+1;2)+ARCTAN(X)*SINH(X/5)-[X]+|X-1|/(1+SQR(X))");
BENCHMARK_CAPTURE(EvaluateAcrossThePlot, Nested,
                  "SIN(COS(SIN(COS(X*(1+X*(2+X*(3+X*(4+X))))))))+W3(X)+TIME(X*10)");

} // namespace

BENCHMARK_MAIN();
