#pragma once
// One drawing pass: the whole picture of the plot described from what the window or the
// command line asks for, layer by layer (background, grid, graph paper, axes, graph, curvature,
// tangent, texts, marker of A), evaluated on the evaluator of the series it belongs to.

#include "layers/pass_inputs.h"
#include "pass/pass_series.h"
#include "picture/plot_picture.h"
#include "picture/text_metrics.h"

#include <atomic>

// The picture of the next pass of `series` with EvaluateFormula, given up once `cancel` is
// raised, from any thread: at its next column, and its costly evaluation steps at once. It then
// returns false and leaves the evaluator's state as it found it; the picture and `placement`
// are unfinished. Where the pass put the plot, A and B goes to `placement`; what the extras
// find to `report`, when given. Texts are measured as `metrics` says, the platform's on which
// it is shown.
bool DarstellungxCancellable(TPassSeries& series, TPlotPicture& picture, const TPassInputs& inputs,
                             TPassPlacement& placement, const std::atomic<bool>& cancel,
                             const TTextMetrics& metrics, TPassReport* report = nullptr);

// The picture of a whole pass with EvaluateFormula, and where it put the plot, A and B.
TPassPlacement DarstellungxPicture(TPassSeries& series, TPlotPicture& picture,
                                   const TPassInputs& inputs, const TTextMetrics& metrics);

// The same pass with another source of formula values and the sampling of the curves chosen
// by the caller, as the tests and benchmarks compare; `evaluate` leaves the status of each
// value in the series' evaluator. ReuseValues is only sound for a formula without side effects.
TPassPlacement DarstellungxPicture(TPassSeries& series, TPlotPicture& picture,
                                   const TPassInputs& inputs, const TTextMetrics& metrics,
                                   const TFormulaEvaluator& evaluate, TSampling sampling);

// The curves reuse values unless the formula may have side effects.
TSampling SamplingFor(std::string_view formula);
