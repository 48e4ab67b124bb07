#pragma once
// One drawing pass: the whole picture of the plot described from what the window or the
// command line asks for, layer by layer (background, grid, graph paper, axes, graph, curvature,
// tangent, texts, marker of A). Passes of all threads take turns, since the evaluator's state
// is one for the whole program.

#include "layers/pass_inputs.h"
#include "picture/plot_picture.h"

#include <atomic>

// The picture of the pass with EvaluateFormula, given up once `cancel` is raised, from any
// thread: at its next column, and its costly evaluation steps at once. It then returns false
// and leaves the evaluator's state as it found it; the picture and `placement` are unfinished.
// Where the pass put the plot, A and B goes to `placement`; what the extras find to `report`,
// when given.
bool DarstellungxCancellable(TPlotPicture& picture, const TPassInputs& inputs,
                             TPassPlacement& placement, const std::atomic<bool>& cancel,
                             TPassReport* report = nullptr);
