// Several evaluations in a row from one input, one per line, each at its own abscissa: the
// state one formula leaves (P, the random generator, the status) is what the next one sees.
#include "evaluator_fuzzing.h"
#include "fuzz_input.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t MaxEvaluations = 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    TEvaluator evaluator;
    for (std::string_view line : SplitLines(input, MaxEvaluations)) {
        const double x = TakeAbscissa(line);
        CheckedEvaluation(evaluator, line, x);
    }
    return 0;
}
