#include "eval_modes.h"
#include "eval_tool.h"
#include "expr/fktint.h"

#include <istream>
#include <ostream>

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
