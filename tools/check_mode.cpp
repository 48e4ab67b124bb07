#include "abscissa_rows.h"
#include "eval_modes.h"
#include "eval_tool.h"
#include "expr/diagnosis.h"
#include "expr/fktint.h"
#include "expr/sample_failures.h"
#include "format/diagnosis_text.h"

#include <optional>
#include <ostream>
#include <vector>

namespace {

// The formula's diagnosis, or that it has none and, where one of its keywords has a value only
// for some arguments, which; true if it has a diagnosis.
bool WriteDiagnosis(const std::string& typed, std::ostream& out) {
    const std::string formula = FormulaArgument(typed);
    const std::u32string characters = TypedCharacters(typed);
    if (const auto diagnosis = DiagnoseFormula(formula, characters)) {
        out << GermanDiagnosisText(*diagnosis) << '\n';
        return true;
    }
    out << GermanSoundFormulaText() << '\n';
    if (const auto note = ArgumentRangeNote(formula, characters))
        out << GermanDiagnosisText(*note) << '\n';
    return false;
}

TSampleFailures Failures(const std::string& formula, const AbscissaRows& rows,
                         TEvaluator& evaluator) {
    std::vector<TSample> samples;
    for (double row = 0; row <= rows.lastRow; ++row) {
        const double x = rows.At(row);
        evaluator.EvaluateFormula(formula, x);
        samples.push_back({x, evaluator.State.EvalStatus});
    }
    return CountFailures(samples);
}

// Where the formula fails over the rows, if it does anywhere; true if it does.
bool WriteFailures(const std::string& typed, const AbscissaRows& rows, std::ostream& out,
                   TEvaluator& evaluator) {
    const auto failures = Failures(FormulaArgument(typed), rows, evaluator);
    if (failures.failed > 0) out << GermanFailuresText(failures) << '\n';
    return failures.failed > 0;
}

} // namespace

int RunCheck(std::span<const std::string> operands, std::ostream& out, std::ostream& err,
             TEvaluator& evaluator) {
    std::optional<AbscissaRows> range;
    if (operands.size() > 1) {
        const auto rows = ReadRows(operands.subspan(2));
        if (const auto* fault = std::get_if<std::string>(&rows)) return Fail(out, err, *fault);
        range = std::get<AbscissaRows>(rows);
    }
    const bool faulty = WriteDiagnosis(operands[0], out);
    const bool failing = range && WriteFailures(operands[0], *range, out, evaluator);
    return faulty || failing ? ExitFaultFound : 0;
}
