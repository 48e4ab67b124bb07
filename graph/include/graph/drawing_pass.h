#pragma once
// One drawing pass: the whole picture of the plot painted into a bitmap from the window's
// state, layer by layer (background, grid, graph paper, axes, graph, curvature, tangent,
// texts, marker of A). Passes of all threads take turns, since the evaluator's state is one
// for the whole program.

#include "graph/pass_inputs.h"
#include "graph/plot_picture.h"

#include <QImage>
#include <atomic>

// Paints into `bitmap` (32-bit, normally sized inputs.Width x inputs.Height) with the
// formula evaluated by EvaluateFormula, and writes PlotOffsetX, Points[1], Points[2] and
// LastPointIndex into `state`.
void Darstellungx(QImage& bitmap, const TPassInputs& inputs, TPlotRunState& state);

// The same pass with another source of formula values; the curves reuse values unless
// the formula text may have side effects.
void Darstellungx(QImage& bitmap, const TPassInputs& inputs, TPlotRunState& state,
                  const TFormulaEvaluator& evaluate);

// The same pass with the sampling of the curves chosen by the caller; ReuseValues is only
// sound for a formula without side effects.
void Darstellungx(QImage& bitmap, const TPassInputs& inputs, TPlotRunState& state,
                  const TFormulaEvaluator& evaluate, TSampling sampling);

// The picture of the pass with EvaluateFormula, given up once `cancel` is raised, from any
// thread: at its next column, and its costly evaluation steps at once. It then returns false
// and leaves the evaluator's state as it found it; the picture and `state` are unfinished.
// What the extras find goes to `report`, when given.
bool DarstellungxCancellable(TPlotPicture& picture, const TPassInputs& inputs, TPlotRunState& state,
                             const std::atomic<bool>& cancel, TPassReport* report = nullptr);
