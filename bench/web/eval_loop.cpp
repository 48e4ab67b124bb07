// Nanoseconds per EvaluateFormula call at the 826 columns of the plot (x from -7.72 to 8.78
// in steps of 0.02), for each formula given: built natively and with em++ by eval_speed.sh,
// so that the two show what WebAssembly, with its long double in software, costs.
#include "expr/fktint.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Passes = 200;

// The sum of the values, which keeps the calls from being optimised away.
double EvaluatePasses(TEvaluator& evaluator, const std::string& formula) {
    double sum = 0;
    for (int pass = 0; pass < Passes; ++pass)
        for (int column = 0; column <= 825; ++column)
            sum += evaluator.EvaluateFormula(formula, -7.72 + column * 0.02);
    return sum;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> formulas(argv + 1, argv + argc);
    TEvaluator evaluator;
    for (const auto& formula : formulas) {
        EvaluatePasses(evaluator, formula); // node compiles the hot code anew while it runs first
        const auto start = std::chrono::steady_clock::now();
        const double sum = EvaluatePasses(evaluator, formula);
        const std::chrono::duration<double, std::nano> elapsed =
            std::chrono::steady_clock::now() - start;
        std::printf("%9.1f ns  %s  (sum %g)\n", elapsed.count() / (Passes * 826.0), formula.c_str(),
                    sum);
    }
}
