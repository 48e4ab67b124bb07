#pragma once
// The jets an analysis takes of one formula: each from the state of its evaluator as the
// analysis found it, so that the order of the evaluations changes no value, and that state restored
// at the end. A budget bounds the evaluations that refine what the grid showed.

#include "expr/jet.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// One jet with what the analysis asks of it.
struct TJetPoint {
    double X = 0;
    TJet Jet;
    std::uint64_t Piece = 0;
    TEvalStatus Status = esOk;
    bool Defined = false; // f has a value at X (no failing status)
    bool Declined = false;

    // On the same piece of the formula and equally defined.
    bool SamePiece(const TJetPoint& other) const {
        return Defined == other.Defined && Piece == other.Piece;
    }
};

class TJetSampler {
  public:
    TJetSampler(TEvaluator& evaluator, std::string_view formula);
    ~TJetSampler();
    TJetSampler(const TJetSampler&) = delete;
    TJetSampler& operator=(const TJetSampler&) = delete;

    TJetPoint At(double x);

    // The jet at x evaluated again with the rounding of every step jittered, thrice: the
    // rounding noise that the derivatives carry moves by its own size.
    std::array<TJetPoint, 3> Jittered(double x);

    // Room left for refining: false once the budget is spent or the evaluator's watched flag is
    // raised.
    bool MayRefine() const;
    void SetRefineBudget(std::size_t evaluations) { budget_ = count_ + evaluations; }
    bool Cancelled() const;

  private:
    TJetPoint Evaluated(double x, std::uint64_t jitter);

    TEvaluator& evaluator_;
    std::string_view formula_;
    TEvaluatorState start_;
    std::size_t count_ = 0;
    std::size_t budget_ = 0;
};
