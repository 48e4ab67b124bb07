#include "compiled_formula.h"

#include "parser.h"
#include "program_execution.h"
#include "program_recorder.h"
#include "scanner.h"

#include <vector>

double RunOnHeap(const TCompiledFormula& formula, double x) {
    std::vector<double> stack(formula.stackSize);
    return ExecuteProgram(formula.program.data(), x, stack.data());
}

TCompiledFormula CompileFormula(std::string_view text) {
    TCompiledFormula formula;
    TEvalContext context(NormaliseFormula(text));
    TProgramRecorder recorder(formula);
    ParseExpression(context, recorder);
    recorder.Finish();
    return formula;
}
