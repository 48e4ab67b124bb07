#include "eval_modes.h"
#include "eval_tool.h"
#include "expr/fktint.h"
#include "line_reader.h"

#include <istream>
#include <ostream>

namespace {

// Why a line is no X<TAB>FORMULA.
std::string LineFault(std::string_view line) {
    const auto tab = line.find('\t');
    const auto typedX = line.substr(0, tab);
    if (tab != std::string_view::npos && AbscissaFaultOf(typedX) != AbscissaFault::Malformed) {
        return NumberComplaint("X", typedX);
    }
    return "malformed X in '" + std::string(line) + "' (expected X<TAB>FORMULA)";
}

} // namespace

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err) {
    LineReader lines(in);
    for (long number = 1; const auto line = lines.Next(); ++number) {
        const auto tab = line->find('\t');
        const auto x = ParseAbscissa(std::string_view(*line).substr(0, tab));
        if (tab == std::string::npos || !x) {
            return Fail(out, err, "line " + std::to_string(number) + ": " + LineFault(*line));
        }
        const double value = EvaluateFormula(FormulaBytes(line->substr(tab + 1)), *x);
        out << Format17(value) << '\t' << static_cast<int>(EvaluatorState.EvalStatus) << '\n';
        if (!out) return ExitIoError;
    }
    if (!in.bad()) return 0;
    Report(out, err, "cannot read the input");
    return ExitIoError;
}
