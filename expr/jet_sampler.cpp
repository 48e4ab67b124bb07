#include "jet_sampler.h"

#include "expr/sample_failures.h"
#include "jet_evaluation.h"

#include <cmath>

TJetSampler::TJetSampler(std::string_view formula, const std::atomic<bool>* cancel)
    : formula_(formula), cancel_(cancel), start_(SnapshotEvaluatorState()) {}

TJetSampler::~TJetSampler() {
    RestoreEvaluatorState(start_);
}

// An evaluation writes only the status, P and the random generator.
TJetPoint TJetSampler::At(double x) {
    return Evaluated(x, 0);
}

std::array<TJetPoint, 3> TJetSampler::Jittered(double x) {
    return {Evaluated(x, 1), Evaluated(x, 2), Evaluated(x, 3)};
}

TJetPoint TJetSampler::Evaluated(double x, std::uint64_t jitter) {
    EvaluatorState.EvalStatus = start_.EvalStatus;
    EvaluatorState.ParamP = start_.ParamP;
    EvaluatorState.RandomState = start_.RandomState;
    ++count_;
    const TJetEvaluation e = EvaluateFormulaJetJittered(formula_, x, jitter);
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
    return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed);
}
