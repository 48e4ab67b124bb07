#include "eval_tool.h"

#include "expr/fktint.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>

namespace {

constexpr std::string_view Usage =
    "Usage:\n"
    "  vellorind-eval FORMULA X              value (%.17g) and status name\n"
    "  vellorind-eval --batch                lines X<TAB>FORMULA on stdin -> VALUE<TAB>STATUS\n"
    "  vellorind-eval --table FORMULA FROM TO STEP   CSV table x,f(x),status\n"
    "  vellorind-eval --help\n"
    "X, FROM, TO, STEP: decimal numbers with a point. Formulas are Windows-1252 text; UTF-8\n"
    "with \xC3\x89, \xC2\xB7 or \xC3\xA9 is converted. --batch evaluates all lines in one run, so "
    "P and\n"
    "the random numbers carry over as in the program; STATUS is 0-4 (esOk, esSyntax,\n"
    "esDomain, esStep, esRange). A malformed X stops the run with exit status 2.\n";

// Most rows a table may have.
constexpr double MaxTableRows = 1e6;

std::string Format17(double value) {
    std::array<char, 40> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.17g", value);
    return buffer.data();
}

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

int Fail(std::ostream& out, std::ostream& err, std::string_view message) {
    out.flush();
    err << "vellorind-eval: " << message << '\n';
    return 2;
}

int RunSingle(const std::string& formula, const std::string& typedX, std::ostream& out,
              std::ostream& err) {
    const auto x = ParseAbscissa(typedX);
    if (!x) return Fail(out, err, "malformed X '" + typedX + "'");
    const double value = EvaluateFormula(FormulaBytes(formula), *x);
    out << Format17(value) << ' ' << EvalStatusName(EvaluatorState.EvalStatus) << '\n';
    return 0;
}

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto tab = line.find('\t');
        const auto x = ParseAbscissa(std::string_view(line).substr(0, tab));
        if (tab == std::string::npos || !x) {
            return Fail(out, err,
                        "line " + std::to_string(number) + ": malformed X in '" + line +
                            "' (expected X<TAB>FORMULA)");
        }
        const double value = EvaluateFormula(FormulaBytes(line.substr(tab + 1)), *x);
        out << Format17(value) << '\t' << static_cast<int>(EvaluatorState.EvalStatus) << '\n';
    }
    out.flush();
    return 0;
}

int RunTable(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const auto from = ParseAbscissa(args[1]);
    const auto to = ParseAbscissa(args[2]);
    const auto step = ParseAbscissa(args[3]);
    if (!from || !to || !step) return Fail(out, err, "malformed FROM, TO or STEP");
    const double span = (*to - *from) / *step;
    if (*from != *to && !(span >= 0)) return Fail(out, err, "STEP does not lead from FROM to TO");
    const double lastRow = *from == *to ? 0 : std::floor(span + 1e-9);
    if (!(lastRow < MaxTableRows)) return Fail(out, err, "too many rows (at most 1000000)");
    const std::string formula = FormulaBytes(args[0]);
    out << "x,f(x),status\n";
    for (double row = 0; row <= lastRow; ++row) {
        const double x = TableAbscissa(*from, *step, row);
        const double value = EvaluateFormula(formula, x);
        out << Shortest(x) << ',' << Format17(value) << ','
            << EvalStatusName(EvaluatorState.EvalStatus) << '\n';
    }
    return 0;
}

} // namespace

int RunEvalTool(std::span<const std::string> args, std::istream& in, std::ostream& out,
                std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << Usage;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--batch") return RunBatch(in, out, err);
    if (args.size() == 5 && args[0] == "--table") return RunTable(args.subspan(1), out, err);
    if (args.size() == 2 && !args[0].starts_with("--"))
        return RunSingle(args[0], args[1], out, err);
    err << Usage;
    return 2;
}
