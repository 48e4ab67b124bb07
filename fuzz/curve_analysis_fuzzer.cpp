// The analysis of arbitrary bytes as a formula: breaks and marks over a short stretch of
// columns around an abscissa taken from the input, and the point analysis there. Whatever the
// formula, the analysis must end, find its marks inside the stretch in increasing x, and leave
// the evaluator's state as it found it.
#include "expr/curve_analysis.h"
#include "fuzz_input.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Columns = 41;

// Column abscissas as the plot makes them, from a finite start.
std::vector<double> Stretch(double x) {
    const double start = std::isfinite(x) && std::fabs(x) < 1e6 ? std::round(x * 50) / 50 : 0;
    std::vector<double> xs;
    for (int c = 0; c < Columns; ++c)
        xs.push_back(start + c / 50.0);
    return xs;
}

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "==ANALYSIS BROKE A PROMISE== %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const double x = TakeAbscissa(input);
    TEvaluator evaluator;
    const TEvaluatorState before = evaluator.State;
    const std::vector<double> xs = Stretch(x);
    const TCurveAnalysis analysis = AnalyseCurve(evaluator, input, xs);
    double last = xs.front();
    for (const TFinding& finding : analysis.Findings) {
        Check(finding.X >= last && finding.X <= xs.back(), "a finding out of order or range");
        last = finding.X;
    }
    AnalysePoint(evaluator, input, x);
    Check(evaluator.State == before, "the evaluator's state changed");
    return 0;
}
