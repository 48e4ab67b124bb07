/*
 * Evaluates formula texts by two routes that work on one State: EvaluateFormula runs a cached
 * compiled program, while EvaluateFormulaLiteral normalises and parses the text at every call.
 * Both turn away empty text, set EvalStatus to esOk before the work and cap the result after it.
 * Auxiliary formulas come back in through EvaluateAuxFormula, which stays on the route in use.
 */
#include "expr/fktint.h"

#include "direct_evaluation.h"
#include "eval_context.h"
#include "eval_limits.h"
#include "formula_cache.h"
#include "parser.h"
#include "portable/portable.h"
#include "scanner.h"
#include "side_effect_scan.h"

#include <array>
#include <ostream>
#include <utility>

namespace {

// Unlike ==, this finds a NaN equal to itself and tells 0.0 from -0.0.
bool SameBits(double a, double b) {
    return portable::bit_cast<std::uint64_t>(a) == portable::bit_cast<std::uint64_t>(b);
}

double EmptyFormula(TEvaluatorState& state) {
    state.EvalStatus = esSyntax;
    return 0;
}

double LimitResult(TEvaluatorState& state, double v) {
    // A NaN fails this comparison and passes through with its status; 2e10 becomes 1e10 with
    // esRange.
    if (v > ValueLimit) { // there is no lower bound
        state.EvalStatus = esRange;
        return ValueLimit;
    }
    return v;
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

// Pointing last_ at a real entry spares Compiled a null test; that entry's text is still empty,
// and empty formulas are turned away before the lookup.
TEvaluator::TEvaluator() : cache_(std::make_unique<TFormulaCache>()), last_(&cache_->First()) {}

TEvaluator::TEvaluator(const TEvaluatorState& state) : TEvaluator() {
    State = state;
}

TEvaluator::~TEvaluator() = default;

// The copy's last_ must point into its own cache, so Counterpart carries over the entry's
// position, not its address.
TEvaluator::TEvaluator(const TEvaluator& other)
    : State(other.State), cache_(std::make_unique<TFormulaCache>(*other.cache_)),
      last_(&cache_->Counterpart(*other.cache_, *other.last_)) {}

TEvaluator& TEvaluator::operator=(const TEvaluator& other) {
    if (this != &other) {
        State = other.State;
        *cache_ = *other.cache_;
        last_ = &cache_->Counterpart(*other.cache_, *other.last_);
    }
    return *this;
}

TEvalContext::TEvalContext(std::string normalisedText)
    : text(std::move(normalisedText)), length(static_cast<std::ptrdiff_t>(text.size())) {}

const TCompiledFormula& TEvaluator::Compiled(std::string_view text) {
    // A repeated text skips the search and also the use stamp, which Find makes up for when the
    // text changes.
    if (!SameText(last_->text, text)) last_ = &cache_->Find(text, *last_);
    return last_->formula;
}

double TEvaluator::EvaluateFormula(std::string_view text, double x) {
    if (text.empty()) return EmptyFormula(State);
    const TCompiledFormula& formula = Compiled(text);
    State.EvalStatus = esOk;
    return LimitResult(State, RunProgram(formula, x, *this));
}

double TEvaluator::ReadLiterally(std::string_view text, double x) {
    TEvalContext context(NormaliseFormula(text));
    TDirectEvaluation direct{x, *this};
    State.EvalStatus = esOk;
    return LimitResult(State, ParseExpression(context, direct));
}

double TEvaluator::EvaluateFormulaLiteral(std::string_view text, double x) {
    if (text.empty()) return EmptyFormula(State);
    const bool outer = readingLiterally_;
    // Auxiliary formulas read this flag to follow the same route; restoring the earlier value
    // keeps a nested reading from ending the outer one's mode.
    readingLiterally_ = true;
    const double v = ReadLiterally(text, x);
    readingLiterally_ = outer;
    return v;
}

double TEvaluator::EvaluateAuxFormula(int index, double x) {
    // Stops formulas that name each other in a circle: the ninth nested call gives 0, and
    // returning before the increment keeps the count balanced.
    if (auxNesting_ >= MaxAuxNesting) {
        State.EvalStatus = esSyntax;
        return 0;
    }
    ++auxNesting_;
    const std::string& text = State.AuxFormulas[static_cast<std::size_t>(index)];
    const double value =
        readingLiterally_ ? EvaluateFormulaLiteral(text, x) : EvaluateFormula(text, x);
    --auxNesting_;
    return value;
}

// Drives the same parser with a scan in place of an evaluation, so no evaluator is needed and the
// parser's result is dropped.
bool FormulaHasSideEffects(std::string_view text) {
    TEvalContext context(NormaliseFormula(text));
    TSideEffectScan scan;
    ParseExpression(context, scan);
    return scan.found;
}
