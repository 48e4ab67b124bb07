// The compiled evaluator against the literal one it replaces: one formula per line, each at
// its own abscissa, both from the same module state. Any difference in the value's bits,
// EvalStatus, P or the random generator aborts; the run goes on from the compiled state.
#include "evaluator_fuzzing.h"
#include "fuzz_input.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t MaxEvaluations = 16;

void PrintState(const char* name, double value, const TEvaluatorState& s) {
    std::fprintf(stderr, "  %s: value %a, status %d, P %a, Q %a, R %a, random %u\n", name, value,
                 static_cast<int>(s.EvalStatus), s.ParamP, s.ParamQ, s.ParamR,
                 static_cast<unsigned>(s.RandomState));
}

void CompareEvaluators(std::string_view formula, double x) {
    const TEvaluatorState before = SnapshotEvaluatorState();
    const double literal = CheckedEvaluation(formula, x, EvaluateFormulaLiteral);
    const TEvaluatorState afterLiteral = SnapshotEvaluatorState();
    RestoreEvaluatorState(before);
    const double compiled = CheckedEvaluation(formula, x, EvaluateFormula);
    const TEvaluatorState afterCompiled = SnapshotEvaluatorState();
    if (std::bit_cast<std::uint64_t>(literal) == std::bit_cast<std::uint64_t>(compiled) &&
        afterLiteral == afterCompiled) {
        return;
    }
    std::fprintf(stderr, "==EVALUATORS DIFFER== %s\n", DescribeEvaluation(formula, x).c_str());
    PrintState("literal ", literal, afterLiteral);
    PrintState("compiled", compiled, afterCompiled);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ResetEvaluatorState();
    for (std::string_view line : SplitLines(input, MaxEvaluations)) {
        const double x = TakeAbscissa(line);
        CompareEvaluators(line, x);
    }
    return 0;
}
