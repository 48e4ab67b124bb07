#include "eval_modes.h"
#include "eval_tool.h"
#include "expr/fktint.h"

#include <array>
#include <cmath>
#include <ostream>
#include <variant>

namespace {

// Most rows a table may have.
constexpr double MaxTableRows = 1e6;

// The rows of a table: x = from + k * step for k = 0 ... lastRow.
struct TableRows {
    double from = 0;
    double step = 0;
    double lastRow = 0;
};

// FROM, TO and STEP as numbers, or why one of them is none.
std::variant<std::array<double, 3>, std::string> ReadRange(std::span<const std::string> range) {
    constexpr std::array<std::string_view, 3> names = {"FROM", "TO", "STEP"};
    std::array<double, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto number = ParseAbscissa(range[i]);
        if (!number) return NumberComplaint(names[i], range[i]);
        numbers[i] = *number;
    }
    return numbers;
}

// The rows from FROM to TO in steps of STEP, or why they make no table.
std::variant<TableRows, std::string> Rows(double from, double to, double step) {
    if (from == to) return TableRows{from, step, 0};
    if (step == 0) return "STEP is 0";
    const double span = (to - from) / step;
    if (!(span >= 0)) return "STEP does not lead from FROM to TO";
    const double lastRow = std::floor(span + 1e-9);
    if (!(lastRow < MaxTableRows)) return "too many rows (at most 1000000)";
    return TableRows{from, step, lastRow};
}

std::variant<TableRows, std::string> Rows(std::span<const std::string> range) {
    const auto numbers = ReadRange(range);
    if (const auto* fault = std::get_if<std::string>(&numbers)) return *fault;
    const auto [from, to, step] = std::get<std::array<double, 3>>(numbers);
    return Rows(from, to, step);
}

void WriteTable(const std::string& formula, const TableRows& rows, std::ostream& out) {
    out << "x,f(x),status\n";
    for (double row = 0; row <= rows.lastRow && out; ++row) {
        // One rounding per row, so no error piles up over the rows; the x printed is the x used.
        const double x = rows.from + row * rows.step;
        const double value = EvaluateFormula(formula, x);
        out << Format17(x) << ',' << Format17(value) << ','
            << EvalStatusName(EvaluatorState.EvalStatus) << '\n';
    }
}

} // namespace

int RunTable(std::span<const std::string> operands, std::ostream& out, std::ostream& err) {
    const auto rows = Rows(operands.subspan(1));
    if (const auto* fault = std::get_if<std::string>(&rows)) return Fail(out, err, *fault);
    WriteTable(FormulaBytes(operands[0]), std::get<TableRows>(rows), out);
    return 0;
}
