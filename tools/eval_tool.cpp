/*
 * Matches the arguments against the shape of each mode in turn, runs the first that fits, and
 * prints the usage text on the error stream when none does. One evaluator is made per run and
 * handed down by reference, so what one evaluation leaves in it is there for the next. Operand
 * counts are settled here, before a mode is called, because RunSingle and RunTable index their
 * operands without asking again. The status a mode returns then passes through a last flush, which
 * can replace it with the one for an output error.
 */
#include "eval_tool.h"

#include "eval_modes.h"
#include "expr/fktint.h"
#include "vellorind/version.h"

#include <ostream>

namespace {

constexpr std::string_view Usage =
    "Usage:\n"
    "  vellorind-eval [--] FORMULA X         value (%.17g) and status name\n"
    "  vellorind-eval --batch                lines X<TAB>FORMULA on stdin -> VALUE<TAB>STATUS\n"
    "  vellorind-eval --table [--] FORMULA FROM TO STEP   CSV table x,f(x),status\n"
    "  vellorind-eval --check [--] FORMULA [--range FROM TO STEP]   what is wrong with FORMULA\n"
    "  vellorind-eval --analyse [--] FORMULA [--range FROM TO | --at X]   marks and breaks of f\n"
    "  vellorind-eval --help | --version\n"
    "-- ends the options, so that a FORMULA may begin with --.\n"
    "X, FROM, TO, STEP: finite decimal numbers that a double holds, with a decimal point or\n"
    "  a decimal comma as in formulas (0.5 or 0,5).\n"
    "Formulas are Windows-1252 text; UTF-8 with \xC3\x89, \xC2\xB7 or \xC3\xA9 is converted.\n"
    "A FORMULA argument is upper-cased as the program's formula box does (x*sin(x) is\n"
    "  X*SIN(X), \xC3\xA9 is \xC3\x89); the formulas of --batch are read as they stand.\n"
    "--batch evaluates all lines in one run, so P and the random numbers carry over as in the\n"
    "  program; STATUS is 0-4 (esOk, esSyntax, esDomain, esStep, esRange). Lines end in LF,\n"
    "  CR LF or a lone CR; an empty line gets an empty answer, and a byte-order mark at the\n"
    "  start is skipped.\n"
    "--table evaluates at x = FROM + k*STEP, k = 0, 1, ... up to TO, and prints x with %.17g\n"
    "  as evaluated.\n"
    "--check reads FORMULA as the program does and prints its first fault, with the position\n"
    "  in FORMULA, as the program's message in German, or that it is in order and then the\n"
    "  first TANH, COTH or EULERPHI that has a value only for some x (an argument made of\n"
    "  numbers and operators alone is a number: TANH(2*25) never has a value). With --range\n"
    "  it also evaluates at the x of --table and prints the share of x where f fails\n"
    "  (esDomain, esRange, esSyntax) and one of them.\n"
    "--analyse looks at f from its exact derivatives at x = FROM + k*0.02 (one pixel column),\n"
    "  from -7.72 to 8.78 without --range (the plot at the window's design size), and prints a\n"
    "  line KIND<TAB>X per finding: inflection and vertex with F<TAB>KAPPA after it, pole, jump,\n"
    "  kink (a corner or a cusp), vertical (a vertical tangent), undefined-from, undefined-to\n"
    "  (both at one X: a removable gap). A formula with MCARLO is not analysed. With --at it\n"
    "  prints NAME<TAB>VALUE lines: f, f', f'', kappa, r, Mx, My (the osculating circle; r inf\n"
    "  and no centre where kappa is 0) and the normal's equation, or instead of all but f\n"
    "  point<TAB>undefined, not-differentiable, vertical, jump, pole or declined.\n"
    "Exit status: 0 done, 1 read or write error, 2 wrong use or malformed input (a malformed\n"
    "  line stops --batch after the answers before it). --check: 0 in order, 1 a fault or an x\n"
    "  where f fails (or a write error).\n";

// The operands: the arguments after a leading "--", which ends the options.
std::span<const std::string> Operands(std::span<const std::string> args) {
    // Drops one "--" at most: of "-- -- 2" the second stays as the formula. The result is a view
    // of the caller's strings, so it must not outlive them.
    return !args.empty() && args[0] == "--" ? args.subspan(1) : args;
}

// FORMULA, or FORMULA --range FROM TO STEP.
bool IsCheck(std::span<const std::string> operands) {
    // "X^2 --range 0 1 0.5" makes five operands. Just the count and the word are tested here;
    // whether the numbers can be read is left to the mode.
    return operands.size() == 1 || (operands.size() == 5 && operands[1] == "--range");
}

// FORMULA, FORMULA --range FROM TO, or FORMULA --at X.
bool IsAnalyse(std::span<const std::string> operands) {
    // The range has no STEP here, so "X^2 --range 0 1" fits with four operands, while a fifth one
    // leads to the usage text.
    return operands.size() == 1 || (operands.size() == 4 && operands[1] == "--range") ||
           (operands.size() == 3 && operands[1] == "--at");
}

// FORMULA X, or -- FORMULA X for a formula that begins with "--".
bool IsSingle(std::span<const std::string> args) {
    // The count includes the "--" itself: "-- --X 2" is three arguments. Without it, a first
    // argument that starts with "--" is refused, so a mistyped option is not evaluated as a
    // formula. "-X 2" passes, since a single minus sign is no option.
    if (!args.empty() && args[0] == "--") return args.size() == 3;
    return args.size() == 2 && !args[0].starts_with("--");
}

int RunSingle(std::span<const std::string> operands, std::ostream& out, std::ostream& err,
              TEvaluator& evaluator) {
    const auto x = ParseAbscissa(operands[1]);
    // A bad number ends the run before the formula is evaluated, with the message on the error
    // stream and nothing on the output.
    if (!x) return Fail(out, err, NumberComplaint("X", operands[1]));
    // State.EvalStatus tells of the latest evaluation, so it is read after this call and before
    // another one. A formula that fails still gets its line and exit status 0; the status name
    // carries the failure.
    const double value = evaluator.EvaluateFormula(FormulaArgument(operands[0]), *x);
    out << Format17(value) << ' ' << EvalStatusName(evaluator.State.EvalStatus) << '\n';
    return 0;
}

int RunMode(std::span<const std::string> args, std::istream& in, std::ostream& out,
            std::ostream& err, TEvaluator& evaluator) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << Usage;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << "vellorind-eval " << VellorindVersion << '\n';
        return 0;
    }
    if (args.size() == 1 && args[0] == "--batch") return RunBatch(in, out, err, evaluator);
    // The operands are counted after "--" is dropped: "--table -- --X 0 1 0.5" has five arguments
    // behind the option but four operands, which RunTable relies on.
    if (!args.empty() && args[0] == "--table" && Operands(args.subspan(1)).size() == 4) {
        return RunTable(Operands(args.subspan(1)), out, err, evaluator);
    }
    if (!args.empty() && args[0] == "--check" && IsCheck(Operands(args.subspan(1)))) {
        return RunCheck(Operands(args.subspan(1)), out, err, evaluator);
    }
    if (!args.empty() && args[0] == "--analyse" && IsAnalyse(Operands(args.subspan(1)))) {
        return RunAnalyse(Operands(args.subspan(1)), out, err, evaluator);
    }
    // A mode option with the wrong number of operands also gets here. IsSingle refuses it for its
    // leading "--", so it ends at the usage text below.
    if (IsSingle(args)) return RunSingle(Operands(args), out, err, evaluator);
    err << Usage;
    return ExitMalformed;
}

// A write error shows only when the output is flushed, or as the stream's state after an earlier
// write: either way the run must not end with exit status 0.
int Finish(int status, std::ostream& out, std::ostream& err) {
    // The mode's own status survives only a good flush; an output error outranks it, even when it
    // was already nonzero.
    if (out.flush()) return status;
    Report(out, err, "cannot write the output");
    return ExitIoError;
}

} // namespace

int RunEvalTool(std::span<const std::string> args, std::istream& in, std::ostream& out,
                std::ostream& err) {
    TEvaluator evaluator; // one for the run, its state carried from evaluation to evaluation
    // RunMode is evaluated as an argument, so the mode has finished writing before Finish flushes
    // and tests the stream.
    return Finish(RunMode(args, in, out, err, evaluator), out, err);
}
