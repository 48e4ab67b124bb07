#pragma once
// The drawing pass straight into a bitmap on the calling thread, with the source of formula
// values and the sampling open to the caller: what the tests and benchmarks compare.

#include "layers/pass_inputs.h"
#include "pass/pass_series.h"

#include <QImage>

// Paints the next pass of `series` into `bitmap` (32-bit, normally sized inputs.Width x
// inputs.Height) with the formula evaluated by EvaluateFormula, and tells where it put the
// plot, A and B.
TPassPlacement Darstellungx(TPassSeries& series, QImage& bitmap, const TPassInputs& inputs);

// The same pass with another source of formula values; the curves reuse values unless
// the formula may have side effects.
TPassPlacement Darstellungx(TPassSeries& series, QImage& bitmap, const TPassInputs& inputs,
                            const TFormulaEvaluator& evaluate);

// The same pass with the sampling of the curves chosen by the caller; ReuseValues is only
// sound for a formula without side effects.
TPassPlacement Darstellungx(TPassSeries& series, QImage& bitmap, const TPassInputs& inputs,
                            const TFormulaEvaluator& evaluate, TSampling sampling);
