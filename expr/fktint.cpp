#include "expr/fktint.h"

#include "aux_formula.h"
#include "cancellation.h"
#include "direct_evaluation.h"
#include "eval_context.h"
#include "formula_cache.h"
#include "parser.h"
#include "portable/portable.h"
#include "scanner.h"
#include "side_effect_scan.h"

#include <array>
#include <ostream>
#include <utility>

TEvaluatorState EvaluatorState;
const std::atomic<bool>* WatchedCancelFlag = nullptr;

namespace {

// True while EvaluateFormulaLiteral runs, so that F1-F5 inside are read literally too.
bool ReadingLiterally = false;

bool SameBits(double a, double b) {
    return portable::bit_cast<std::uint64_t>(a) == portable::bit_cast<std::uint64_t>(b);
}

double EmptyFormula() {
    EvaluatorState.EvalStatus = esSyntax;
    return 0;
}

double LimitResult(double v) {
    if (v > ValueLimit) { // there is no lower bound
        EvaluatorState.EvalStatus = esRange;
        return ValueLimit;
    }
    return v;
}

double ReadLiterally(std::string_view text, double x) {
    TEvalContext context(NormaliseFormula(text));
    TDirectEvaluation direct{x};
    EvaluatorState.EvalStatus = esOk;
    return LimitResult(ParseExpression(context, direct));
}

} // namespace

std::string_view EvalStatusName(TEvalStatus status) {
    constexpr std::array<std::string_view, 5> names = {"esOk", "esSyntax", "esDomain", "esStep",
                                                       "esRange"};
    return status < names.size() ? names[status] : "es?";
}

std::ostream& operator<<(std::ostream& out, TEvalStatus status) {
    return out << EvalStatusName(status);
}

bool TEvaluatorState::operator==(const TEvaluatorState& other) const {
    return EvalStatus == other.EvalStatus && SameBits(ParamP, other.ParamP) &&
           SameBits(ParamQ, other.ParamQ) && SameBits(ParamR, other.ParamR) &&
           AuxFormulas == other.AuxFormulas && RandomState == other.RandomState;
}

TEvaluatorState SnapshotEvaluatorState() {
    return EvaluatorState;
}

void RestoreEvaluatorState(const TEvaluatorState& snapshot) {
    EvaluatorState = snapshot;
}

TEvalContext::TEvalContext(std::string normalisedText)
    : text(std::move(normalisedText)), length(static_cast<std::ptrdiff_t>(text.size())) {}

double EvaluateFormula(std::string_view text, double x) {
    if (text.empty()) return EmptyFormula();
    const TCompiledFormula& formula = CachedFormula(text);
    EvaluatorState.EvalStatus = esOk;
    return LimitResult(RunProgram(formula, x));
}

double EvaluateFormulaLiteral(std::string_view text, double x) {
    if (text.empty()) return EmptyFormula();
    const bool outer = ReadingLiterally;
    ReadingLiterally = true;
    const double v = ReadLiterally(text, x);
    ReadingLiterally = outer;
    return v;
}

bool FormulaHasSideEffects(std::string_view text) {
    TEvalContext context(NormaliseFormula(text));
    TSideEffectScan scan;
    ParseExpression(context, scan);
    return scan.found;
}

double EvaluateAuxFormula(std::string_view text, double x) {
    return ReadingLiterally ? EvaluateFormulaLiteral(text, x) : EvaluateFormula(text, x);
}

void WatchCancelFlag(const std::atomic<bool>* flag) {
    WatchedCancelFlag = flag;
}

void ResetEvaluatorState() {
    EvaluatorState = {};
}
