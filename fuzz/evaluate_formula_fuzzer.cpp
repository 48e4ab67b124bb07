// EvaluateFormula on arbitrary bytes at an abscissa taken from the input, in a fresh state.
#include "evaluator_fuzzing.h"
#include "fuzz_input.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const double x = TakeAbscissa(input);
    TEvaluator evaluator;
    CheckedEvaluation(evaluator, input, x);
    return 0;
}
