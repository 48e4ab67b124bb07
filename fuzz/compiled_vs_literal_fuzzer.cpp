// The compiled evaluator and its jet form against the literal one the compiled evaluator
// replaces: one formula per line, each at its own abscissa, all from the same evaluator state.
// Any difference in the value's bits, EvalStatus, P or the random generator aborts, as does a
// jet whose own status differs from the one it leaves; the run goes on from the compiled state.
#include "evaluator_fuzzing.h"
#include "expr/jet.h"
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

// The jet's value, after its reported status was checked against the one it left.
double JetValue(TEvaluator& evaluator, std::string_view formula, double x) {
    const TJetEvaluation jet = EvaluateFormulaJet(evaluator, formula, x);
    if (jet.Status != evaluator.State.EvalStatus) {
        std::fprintf(stderr, "==JET STATUS DIFFERS== reported %d, left %d: %s\n",
                     static_cast<int>(jet.Status), static_cast<int>(evaluator.State.EvalStatus),
                     DescribeEvaluation(formula, x).c_str());
        std::abort();
    }
    return jet.Jet.F;
}

struct TOutcome {
    double value;
    TEvaluatorState state;
};

TOutcome Run(TEvaluator& evaluator, std::string_view formula, double x, TEvaluation evaluation,
             const TEvaluatorState& before) {
    evaluator.State = before;
    const double value = CheckedEvaluation(evaluator, formula, x, evaluation);
    return {value, evaluator.State};
}

void ExpectSame(const TOutcome& literal, const TOutcome& other, const char* name,
                std::string_view formula, double x) {
    if (std::bit_cast<std::uint64_t>(literal.value) == std::bit_cast<std::uint64_t>(other.value) &&
        literal.state == other.state) {
        return;
    }
    std::fprintf(stderr, "==EVALUATORS DIFFER== %s\n", DescribeEvaluation(formula, x).c_str());
    PrintState("literal ", literal.value, literal.state);
    PrintState(name, other.value, other.state);
    std::abort();
}

void CompareEvaluators(TEvaluator& evaluator, std::string_view formula, double x) {
    const TEvaluatorState before = evaluator.State;
    const TOutcome literal = Run(evaluator, formula, x, Literal, before);
    ExpectSame(literal, Run(evaluator, formula, x, JetValue, before), "jet     ", formula, x);
    ExpectSame(literal, Run(evaluator, formula, x, Compiled, before), "compiled", formula, x);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    TEvaluator evaluator;
    for (std::string_view line : SplitLines(input, MaxEvaluations)) {
        const double x = TakeAbscissa(line);
        CompareEvaluators(evaluator, line, x);
    }
    return 0;
}
