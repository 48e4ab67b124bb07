// Formula evaluation side by side: the compiled evaluator, the literal one, muparser, the
// same formula written in C++ with double arithmetic, written in C++ with this program's own
// arithmetic (long double operators and keyword functions), and the compiled form on jets
// (value and three derivatives), across the abscissas of a plot. Ends with a table of the
// medians and their ratios.
#include "bench_formulas.h"
#include "expr/fktint.h"
#include "expr/jet.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <muParser.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace bench_formulas;

// The abscissas of a plot from -10 to 10, one per iteration.
template <class Evaluate>
void AcrossThePlot(benchmark::State& state, Evaluate evaluate) {
    double x = -10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluate(x));
        x = x < 10 ? x + 0.02 : -10;
    }
    state.SetItemsProcessed(state.iterations());
}

void Compiled(benchmark::State& state, const TBenchFormula& f) {
    const std::string text = f.formula;
    TEvaluator evaluator;
    AcrossThePlot(state, [&](double x) { return evaluator.EvaluateFormula(text, x); });
}

void Literal(benchmark::State& state, const TBenchFormula& f) {
    const std::string text = f.formula;
    TEvaluator evaluator;
    AcrossThePlot(state, [&](double x) { return evaluator.EvaluateFormulaLiteral(text, x); });
}

void Jet(benchmark::State& state, const TBenchFormula& f) {
    const std::string text = f.formula;
    TEvaluator evaluator;
    AcrossThePlot(state, [&](double x) { return EvaluateFormulaJet(evaluator, text, x).Jet.D3; });
}

void Muparser(benchmark::State& state, const TBenchFormula& f) {
    double x = 0;
    mu::Parser parser;
    parser.DefineVar("X", &x);
    parser.SetExpr(f.muparser);
    AcrossThePlot(state, [&](double at) {
        x = at;
        return parser.Eval();
    });
}

// Called through its pointer, like the evaluators, so that the loop is not folded into it.
void Native(benchmark::State& state, const TBenchFormula& f) {
    AcrossThePlot(state, [&](double x) { return f.native(x); });
}

void SameArithmetic(benchmark::State& state, const TBenchFormula& f) {
    AcrossThePlot(state, [&](double x) {
        bench_formulas::Arithmetic.State.EvalStatus = esOk;
        return f.sameArithmetic(x);
    });
}

const char* const Columns[] = {"Compiled", "Literal",        "Muparser",
                               "Native",   "SameArithmetic", "Jet"};
constexpr int ColumnCount = 6;

// The hand-written forms must compute what the evaluator computes, bit for bit.
bool SameArithmeticMatches() {
    bool matches = true;
    TEvaluator evaluator;
    for (const auto& f : Formulas) {
        for (double x = -10; x <= 10; x += 0.37) {
            const double evaluated = evaluator.EvaluateFormula(f.formula, x);
            bench_formulas::Arithmetic.State.EvalStatus = esOk;
            if (f.sameArithmetic(x) != evaluated) {
                std::printf("%s differs from its hand-written form at x = %g\n", f.name, x);
                matches = false;
            }
        }
    }
    return matches;
}

// Collects the median time per iteration of every benchmark, in nanoseconds.
class TMedianCollector : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintTable(const std::map<std::string, double>& medians) {
    std::printf("\nMedian CPU ns per evaluation; ratios of compiled to the others, and of the\n"
                "jets to compiled\n"
                "%-11s %9s %8s %9s %7s %7s %7s %10s %8s %6s %9s\n",
                "formula", "compiled", "literal", "muparser", "native", "same", "jet", "/muparser",
                "/native", "/same", "jet/comp");
    for (const auto& f : Formulas) {
        std::array<double, ColumnCount> t{};
        for (int c = 0; c < ColumnCount; ++c) {
            const auto found = medians.find(std::string(Columns[c]) + "/" + f.name);
            t[c] = found == medians.end() ? NAN : found->second;
        }
        std::printf("%-11s %9.1f %8.1f %9.1f %7.1f %7.1f %7.1f %10.2f %8.2f %6.2f %9.2f\n", f.name,
                    t[0], t[1], t[2], t[3], t[4], t[5], t[0] / t[2], t[0] / t[3], t[0] / t[4],
                    t[5] / t[0]);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!SameArithmeticMatches()) return 1;
    for (const auto& f : Formulas) {
        const std::string suffix = std::string("/") + f.name;
        const std::array runners = {Compiled, Literal, Muparser, Native, SameArithmetic, Jet};
        for (int c = 0; c < ColumnCount; ++c) {
            benchmark::RegisterBenchmark((Columns[c] + suffix).c_str(), runners[c], f)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
        }
    }
    benchmark::Initialize(&argc, argv);
    TMedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintTable(reporter.medians);
    benchmark::Shutdown();
}
