// Formula evaluation side by side: the compiled evaluator, the literal one, muparser, the
// same formula written in C++ with double arithmetic, and written in C++ with this program's
// own arithmetic (long double operators and keyword functions), across the abscissas of a
// plot. Ends with a table of the medians and their ratios.
#include "elementary_functions.h"
#include "fktint.h"
#include "keywords.h"
#include "operators.h"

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

// This program's arithmetic, called directly.
double Add(double l, double r) {
    return ApplyOperator('+', l, r);
}
double Sub(double l, double r) {
    return ApplyOperator('-', l, r);
}
const TElementaryFunction Sin = ElementaryFunction(FunctionCode("SIN"));
const TElementaryFunction Cos = ElementaryFunction(FunctionCode("COS"));
const TElementaryFunction Exp = ElementaryFunction(FunctionCode("EXP"));
const TElementaryFunction Ln = ElementaryFunction(FunctionCode("LN"));
const TElementaryFunction Sqrt = ElementaryFunction(FunctionCode("SQRT"));
const TElementaryFunction Abs = ElementaryFunction(FunctionCode("ABS"));
const TElementaryFunction ArcTan = ElementaryFunction(FunctionCode("ARCTAN"));
const TElementaryFunction Sinh = ElementaryFunction(FunctionCode("SINH"));
const TElementaryFunction Tanh = ElementaryFunction(FunctionCode("TANH"));

struct TBenchFormula {
    const char* name;
    const char* formula;  // in this program's language
    const char* muparser; // the same in muparser's
    double (*native)(double);
    double (*sameArithmetic)(double); // EvalStatus must be esOk before the call
};

const TBenchFormula Formulas[] = {
    {"Identity", "X", "X", [](double x) { return x; }, [](double x) { return x; }},
    {"Default", "X*SIN(X+1)", "X*sin(X+1)", [](double x) { return x * std::sin(x + 1); },
     [](double x) { return Product(x, Sin(Add(x, 1))); }},
    {"Bell", "EXP(0-X^2)", "exp(0-X^2)", [](double x) { return std::exp(0 - x * x); },
     [](double x) { return Exp(Sub(0, Power(x, 2))); }},
    {"Polynomial", "0.5*X^4-3*X^3+2.5*X^2-X+7", "0.5*X^4-3*X^3+2.5*X^2-X+7",
     [](double x) { return 0.5 * std::pow(x, 4) - 3 * x * x * x + 2.5 * x * x - x + 7; },
     [](double x) {
         const double cubic = Sub(Product(0.5, Power(x, 4)), Product(3, Power(x, 3)));
         return Add(Sub(Add(cubic, Product(2.5, Power(x, 2))), x), 7);
     }},
    {"Rational", "SQRT(X*X+1)/(1+ABS(X))", "sqrt(X*X+1)/(1+abs(X))",
     [](double x) { return std::sqrt(x * x + 1) / (1 + std::fabs(x)); },
     [](double x) { return Quotient(Sqrt(Add(Product(x, x), 1)), Add(1, Abs(x))); }},
    {"LogCos", "LN(X*X+1)*COS(X/2)", "ln(X*X+1)*cos(X/2)",
     [](double x) { return std::log(x * x + 1) * std::cos(x / 2); },
     [](double x) { return Product(Ln(Add(Product(x, x), 1)), Cos(Quotient(x, 2))); }},
    {"Hyperbolic", "ARCTAN(X)*SINH(X/5)-TANH(X)", "atan(X)*sinh(X/5)-tanh(X)",
     [](double x) { return std::atan(x) * std::sinh(x / 5) - std::tanh(x); },
     [](double x) { return Sub(Product(ArcTan(x), Sinh(Quotient(x, 5))), Tanh(x)); }},
    {"Gaussian", "EXP(0-X^2/2)/SQRT(2*PI)*(1+0.1*COS(3*X))",
     "exp(0-X^2/2)/sqrt(2*_pi)*(1+0.1*cos(3*X))",
     [](double x) {
         return std::exp(0 - x * x / 2) / std::sqrt(2 * std::numbers::pi) *
                (1 + 0.1 * std::cos(3 * x));
     },
     [](double x) {
         const double bell =
             Quotient(Exp(Sub(0, Quotient(Power(x, 2), 2))), Sqrt(Product(2, std::numbers::pi)));
         return Product(bell, Add(1, Product(0.1, Cos(Product(3, x)))));
     }},
    {"Long",
     "SIN(X)*COS(2*X)+EXP(0-X*X/8)*LN(X*X+2)-SQRT(ABS(X)+1)/(1+X^2)+ARCTAN(X/3)*TANH(X)-X^3/50",
     "sin(X)*cos(2*X)+exp(0-X*X/8)*ln(X*X+2)-sqrt(abs(X)+1)/(1+X^2)+atan(X/3)*tanh(X)-X^3/50",
     [](double x) {
         return std::sin(x) * std::cos(2 * x) + std::exp(0 - x * x / 8) * std::log(x * x + 2) -
                std::sqrt(std::fabs(x) + 1) / (1 + x * x) + std::atan(x / 3) * std::tanh(x) -
                x * x * x / 50;
     },
     [](double x) {
         const double waves = Product(Sin(x), Cos(Product(2, x)));
         const double damped =
             Product(Exp(Sub(0, Quotient(Product(x, x), 8))), Ln(Add(Product(x, x), 2)));
         const double ratio = Quotient(Sqrt(Add(Abs(x), 1)), Add(1, Power(x, 2)));
         const double angle = Product(ArcTan(Quotient(x, 3)), Tanh(x));
         return Sub(Add(Sub(Add(waves, damped), ratio), angle), Quotient(Power(x, 3), 50));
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

void SameArithmetic(benchmark::State& state, const TBenchFormula& f) {
    AcrossThePlot(state, [&](double x) {
        EvalStatus = esOk;
        return f.sameArithmetic(x);
    });
}

const char* const Columns[] = {"Compiled", "Literal", "Muparser", "Native", "SameArithmetic"};
constexpr int ColumnCount = 5;

// The hand-written forms must compute what the evaluator computes, bit for bit.
bool SameArithmeticMatches() {
    bool matches = true;
    for (const auto& f : Formulas) {
        for (double x = -10; x <= 10; x += 0.37) {
            const double evaluated = EvaluateFormula(f.formula, x);
            EvalStatus = esOk;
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
    std::printf("\nMedian CPU ns per evaluation; ratios of compiled to the others\n"
                "%-11s %9s %8s %9s %7s %7s %10s %8s %6s\n",
                "formula", "compiled", "literal", "muparser", "native", "same", "/muparser",
                "/native", "/same");
    for (const auto& f : Formulas) {
        std::array<double, ColumnCount> t{};
        for (int c = 0; c < ColumnCount; ++c) {
            const auto found = medians.find(std::string(Columns[c]) + "/" + f.name);
            t[c] = found == medians.end() ? NAN : found->second;
        }
        std::printf("%-11s %9.1f %8.1f %9.1f %7.1f %7.1f %10.2f %8.2f %6.2f\n", f.name, t[0], t[1],
                    t[2], t[3], t[4], t[0] / t[2], t[0] / t[3], t[0] / t[4]);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!SameArithmeticMatches()) return 1;
    for (const auto& f : Formulas) {
        const std::string suffix = std::string("/") + f.name;
        const std::array runners = {Compiled, Literal, Muparser, Native, SameArithmetic};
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
