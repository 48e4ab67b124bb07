#include "eval_modes.h"
#include "eval_tool.h"
#include "expr/fktint.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace {

// Most rows a table may have.
constexpr double MaxTableRows = 1e6;

// x of a table row, rounded to 15 digits so that 0.1 steps print and evaluate as 0.3, not
// 0.30000000000000004.
double TableAbscissa(double from, double step, double row) {
    std::array<char, 40> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.15g", from + row * step);
    return ParseAbscissa(buffer.data()).value_or(from + row * step);
}

std::string Shortest(double value) {
    std::array<char, 40> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

} // namespace

int RunTable(std::span<const std::string> operands, std::ostream& out, std::ostream& err) {
    const auto from = ParseAbscissa(operands[1]);
    const auto to = ParseAbscissa(operands[2]);
    const auto step = ParseAbscissa(operands[3]);
    if (!from || !to || !step) return Fail(out, err, "malformed FROM, TO or STEP");
    const double span = (*to - *from) / *step;
    if (*from != *to && !(span >= 0)) return Fail(out, err, "STEP does not lead from FROM to TO");
    const double lastRow = *from == *to ? 0 : std::floor(span + 1e-9);
    if (!(lastRow < MaxTableRows)) return Fail(out, err, "too many rows (at most 1000000)");
    const std::string formula = FormulaBytes(operands[0]);
    out << "x,f(x),status\n";
    for (double row = 0; row <= lastRow && out; ++row) {
        const double x = TableAbscissa(*from, *step, row);
        const double value = EvaluateFormula(formula, x);
        out << Shortest(x) << ',' << Format17(value) << ','
            << EvalStatusName(EvaluatorState.EvalStatus) << '\n';
    }
    return 0;
}
