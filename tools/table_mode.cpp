#include "eval_modes.h"
#include "eval_tool.h"
#include "expr/fktint.h"

#include <cmath>
#include <ostream>

namespace {

// Most rows a table may have.
constexpr double MaxTableRows = 1e6;

} // namespace

int RunTable(std::span<const std::string> operands, std::ostream& out, std::ostream& err) {
    const auto from = ParseAbscissa(operands[1]);
    const auto to = ParseAbscissa(operands[2]);
    const auto step = ParseAbscissa(operands[3]);
    if (!from || !to || !step) return Fail(out, err, "malformed FROM, TO or STEP");
    if (*from != *to && *step == 0) return Fail(out, err, "STEP is 0");
    const double span = (*to - *from) / *step;
    if (*from != *to && !(span >= 0)) return Fail(out, err, "STEP does not lead from FROM to TO");
    const double lastRow = *from == *to ? 0 : std::floor(span + 1e-9);
    if (!(lastRow < MaxTableRows)) return Fail(out, err, "too many rows (at most 1000000)");
    const std::string formula = FormulaBytes(operands[0]);
    out << "x,f(x),status\n";
    for (double row = 0; row <= lastRow && out; ++row) {
        // One rounding per row, so no error piles up over the rows; the x printed is the x used.
        const double x = *from + row * *step;
        const double value = EvaluateFormula(formula, x);
        out << Format17(x) << ',' << Format17(value) << ','
            << EvalStatusName(EvaluatorState.EvalStatus) << '\n';
    }
    return 0;
}
