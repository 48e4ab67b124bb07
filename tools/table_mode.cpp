/*
 * Prints the value table: the range is read first, then each row is evaluated and written at once
 * with the status of its own evaluation.
 */
#include "abscissa_rows.h"
#include "eval_modes.h"
#include "eval_tool.h"
#include "expr/fktint.h"

#include <ostream>

namespace {

void WriteTable(const std::string& formula, const AbscissaRows& rows, std::ostream& out,
                TEvaluator& evaluator) {
    out << "x,f(x),status\n";
    // The last row is included, and an output stream that has failed ends the loop early.
    for (double row = 0; row <= rows.lastRow && out; ++row) {
        const double x = rows.At(row); // the x printed is the x used
        const double value = evaluator.EvaluateFormula(formula, x);
        out << Format17(x) << ',' << Format17(value) << ','
            << EvalStatusName(evaluator.State.EvalStatus) << '\n';
    }
}

} // namespace

int RunTable(std::span<const std::string> operands, std::ostream& out, std::ostream& err,
             TEvaluator& evaluator) {
    const auto rows = ReadRows(operands.subspan(1));
    // The variant holds either the rows or a message; on a message not even the header is printed.
    if (const auto* fault = std::get_if<std::string>(&rows)) return Fail(out, err, *fault);
    WriteTable(FormulaArgument(operands[0]), std::get<AbscissaRows>(rows), out, evaluator);
    return 0;
}
