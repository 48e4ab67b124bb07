// Formula evaluation side by side: the compiled evaluator, the literal one, muparser and the
// same formula written in C++, across the abscissas of a plot. Ends with a table of the
// medians and their ratios.
#include "fktint.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <muParser.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct TBenchFormula {
    const char* name;
    const char* formula;  // in this program's language
    const char* muparser; // the same in muparser's
    double (*native)(double);
};

const TBenchFormula Formulas[] = {
    {"Identity", "X", "X", [](double x) { return x; }},
    {"Default", "X*SIN(X+1)", "X*sin(X+1)", [](double x) { return x * std::sin(x + 1); }},
    {"Bell", "EXP(0-X^2)", "exp(0-X^2)", [](double x) { return std::exp(0 - x * x); }},
    {"Polynomial", "0.5*X^4-3*X^3+2.5*X^2-X+7", "0.5*X^4-3*X^3+2.5*X^2-X+7",
     [](double x) { return 0.5 * std::pow(x, 4) - 3 * x * x * x + 2.5 * x * x - x + 7; }},
    {"Rational", "SQRT(X*X+1)/(1+ABS(X))", "sqrt(X*X+1)/(1+abs(X))",
     [](double x) { return std::sqrt(x * x + 1) / (1 + std::fabs(x)); }},
    {"LogCos", "LN(X*X+1)*COS(X/2)", "ln(X*X+1)*cos(X/2)",
     [](double x) { return std::log(x * x + 1) * std::cos(x / 2); }},
    {"Hyperbolic", "ARCTAN(X)*SINH(X/5)-TANH(X)", "atan(X)*sinh(X/5)-tanh(X)",
     [](double x) { return std::atan(x) * std::sinh(x / 5) - std::tanh(x); }},
    {"Gaussian", "EXP(0-X^2/2)/SQRT(2*PI)*(1+0.1*COS(3*X))",
     "exp(0-X^2/2)/sqrt(2*_pi)*(1+0.1*cos(3*X))",
     [](double x) {
         return std::exp(0 - x * x / 2) / std::sqrt(2 * std::numbers::pi) *
                (1 + 0.1 * std::cos(3 * x));
     }},
    {"Long",
     "SIN(X)*COS(2*X)+EXP(0-X*X/8)*LN(X*X+2)-SQRT(ABS(X)+1)/(1+X^2)+ARCTAN(X/3)*TANH(X)-X^3/50",
     "sin(X)*cos(2*X)+exp(0-X*X/8)*ln(X*X+2)-sqrt(abs(X)+1)/(1+X^2)+atan(X/3)*tanh(X)-X^3/50",
     [](double x) {
         return std::sin(x) * std::cos(2 * x) + std::exp(0 - x * x / 8) * std::log(x * x + 2) -
                std::sqrt(std::fabs(x) + 1) / (1 + x * x) + std::atan(x / 3) * std::tanh(x) -
                x * x * x / 50;
     }},
};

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
    AcrossThePlot(state, [&](double x) { return EvaluateFormula(text, x); });
}

void Literal(benchmark::State& state, const TBenchFormula& f) {
    const std::string text = f.formula;
    AcrossThePlot(state, [&](double x) { return EvaluateFormulaLiteral(text, x); });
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

const char* const Columns[] = {"Compiled", "Literal", "Muparser", "Native"};

// Collects the median time per iteration of every benchmark, in nanoseconds.
class TMedianCollector : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintTable(const std::map<std::string, double>& medians) {
    std::printf("\nMedian ns per evaluation   compiled  literal  muparser   native"
                "   compiled/muparser  compiled/native\n");
    for (const auto& f : Formulas) {
        double t[4] = {};
        for (int c = 0; c < 4; ++c) {
            const auto found = medians.find(std::string(Columns[c]) + "/" + f.name);
            t[c] = found == medians.end() ? NAN : found->second;
        }
        std::printf("%-25s %9.1f %8.1f %9.1f %8.1f %19.2f %16.2f\n", f.name, t[0], t[1], t[2], t[3],
                    t[0] / t[2], t[0] / t[3]);
    }
}

} // namespace

int main(int argc, char** argv) {
    for (const auto& f : Formulas) {
        const std::string suffix = std::string("/") + f.name;
        for (auto* b : {benchmark::RegisterBenchmark((Columns[0] + suffix).c_str(), Compiled, f),
                        benchmark::RegisterBenchmark((Columns[1] + suffix).c_str(), Literal, f),
                        benchmark::RegisterBenchmark((Columns[2] + suffix).c_str(), Muparser, f),
                        benchmark::RegisterBenchmark((Columns[3] + suffix).c_str(), Native, f)}) {
            b->Repetitions(5)->ReportAggregatesOnly(true);
        }
    }
    benchmark::Initialize(&argc, argv);
    TMedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintTable(reporter.medians);
    benchmark::Shutdown();
}
