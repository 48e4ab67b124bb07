#include "eval_modes.h"
#include "eval_tool.h"
#include "expr/fktint.h"
#include "format/quoted_text.h"
#include "line_reader.h"

#include <istream>
#include <optional>
#include <ostream>

namespace {

// Why a line is no X<TAB>FORMULA.
std::string LineFault(std::string_view line) {
    const auto tab = line.find('\t');
    const auto typedX = line.substr(0, tab);
    if (tab != std::string_view::npos && AbscissaFaultOf(typedX) != AbscissaFault::Malformed) {
        return NumberComplaint("X", typedX);
    }
    return "malformed X in " + Quoted(line) + " (expected X<TAB>FORMULA)";
}

// The line without the UTF-8 byte-order mark that editors on Windows put at the start.
std::string_view WithoutByteOrderMark(std::string_view line) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return line.starts_with(mark) ? line.substr(mark.size()) : line;
}

// The answer to one line; nothing when it is no X<TAB>FORMULA. An empty line gets an empty
// answer, so the answers stay line by line with the input.
std::optional<std::string> Answer(std::string_view line, TEvaluator& evaluator) {
    if (line.empty()) return "";
    const auto tab = line.find('\t');
    const auto x = ParseAbscissa(line.substr(0, tab));
    if (tab == std::string_view::npos || !x) return std::nullopt;
    const double value = evaluator.EvaluateFormula(FormulaBytes(line.substr(tab + 1)), *x);
    return Format17(value) + '\t' + std::to_string(static_cast<int>(evaluator.State.EvalStatus));
}

} // namespace

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, TEvaluator& evaluator) {
    LineReader lines(in);
    for (long number = 1; const auto line = lines.Next(); ++number) {
        const auto text = number == 1 ? WithoutByteOrderMark(*line) : std::string_view(*line);
        const auto answer = Answer(text, evaluator);
        if (!answer) {
            return Fail(out, err, "line " + std::to_string(number) + ": " + LineFault(text));
        }
        out << *answer << '\n';
        if (!out) return ExitIoError;
    }
    if (!in.bad()) return 0;
    Report(out, err, "cannot read the input");
    return ExitIoError;
}
