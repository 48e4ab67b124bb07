/*
 * Evaluates one formula at many abscissas, putting status, P and random state back to the
 * constructor's snapshot before each run, so results do not depend on order. The destructor
 * restores the whole state.
 */
#include "jet_sampler.h"

#include "expr/sample_failures.h"
#include "jet_evaluation.h"

#include <cmath>

// The text is held as a view, so its owner must outlive the sampler.
TJetSampler::TJetSampler(TEvaluator& evaluator, std::string_view formula)
    : evaluator_(evaluator), formula_(formula), start_(evaluator.State) {}

TJetSampler::~TJetSampler() {
    evaluator_.State = start_;
}

// An evaluation writes only the status, P and the random generator.
TJetPoint TJetSampler::At(double x) {
    return Evaluated(x, 0);
}

// Fixed nonzero seeds make the three results repeatable.
std::array<TJetPoint, 3> TJetSampler::Jittered(double x) {
    return {Evaluated(x, 1), Evaluated(x, 2), Evaluated(x, 3)};
}

TJetPoint TJetSampler::Evaluated(double x, std::uint64_t jitter) {
    TEvaluatorState& state = evaluator_.State;
    state.EvalStatus = start_.EvalStatus;
    state.ParamP = start_.ParamP;
    state.RandomState = start_.RandomState;
    // Counts jittered runs too, so Jittered uses three evaluations of the budget.
    ++count_;
    const TJetEvaluation e = EvaluateFormulaJetJittered(evaluator_, formula_, x, jitter);
    return {.X = x,
            .Jet = e.Jet,
            .Piece = e.Piece,
            .Status = e.Status,
            .Defined = !IsFailure(e.Status) && std::isfinite(e.Jet.F),
            .Declined = e.Declined};
}

bool TJetSampler::MayRefine() const {
    return count_ < budget_ && !Cancelled();
}

bool TJetSampler::Cancelled() const {
    return evaluator_.Cancelled();
}
