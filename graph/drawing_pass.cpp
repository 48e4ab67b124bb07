/*
 * Runs one pass over a bitmap: it derives the plot's geometry from the inputs, picks how the
 * curves get their values, and paints the layers from the background up. The public overloads each
 * fill in one more choice, first the evaluator, then the sampling, and end in the one that calls
 * RunPass. The context built there carries canvas, inputs, run state and both evaluators to the
 * layers.
 */
#include "graph/drawing_pass.h"

#include "axes.h"
#include "coordinates.h"
#include "expr/fktint.h"
#include "format/pixel_clamp.h"
#include "formula_side_effects.h"
#include "graph_tangent_curvature.h"
#include "plot_background.h"
#include "sample_memo.h"

#include <algorithm>
#include <optional>

namespace {

// Size and origin come from the inputs, not from the bitmap, so the geometry is the same whatever
// image is painted on.
void RunPass(QImage& bitmap, const TPassInputs& inputs, TPlotRunState& state,
             const TFormulaEvaluator& evaluate, TSampling sampling) {
    PlotCanvas canvas(bitmap);
    const int width = std::clamp(inputs.Width, 0, PixelLimit);
    const int height = std::clamp(inputs.Height, 0, PixelLimit);
    const int originRow = OriginRowFor(inputs.ScaleFactor);
    // The offset goes into the run state before any layer is drawn, since layers read it from
    // there; the origin's column is the origin's row plus this offset.
    state.PlotOffsetX = PlotOffsetXFor(width, originRow);
    const int originColumn = originRow + state.PlotOffsetX;
    // The curves ask for columns -1 .. W and the curvature for up to two columns beyond.
    std::optional<TSampleMemo> memo;
    if (sampling == TSampling::ReuseValues) memo.emplace(evaluate, originColumn, -1, width + 2);
    // Holds the memo by reference and dereferences it unchecked, so it may be called only when the
    // memo was made; the choice of EvaluateCurve below sees to that. The memo lives for this pass
    // alone, so no value is carried into the next.
    const TFormulaEvaluator remembered = [&memo](std::string_view text, double x) {
        return (*memo)(text, x);
    };
    TPlotContext context{.Canvas = canvas,
                         .Inputs = inputs,
                         .RunState = state,
                         .Evaluate = evaluate,
                         .EvaluateCurve = memo ? remembered : evaluate,
                         .W = width,
                         .H = height,
                         .OriginRow = originRow,
                         .OriginColumn = originColumn,
                         .TrackPos1 = std::clamp(inputs.TrackPos1, -PixelLimit, PixelLimit),
                         .CB1 = inputs.CB1Checked,
                         .CB2 = inputs.CB2Checked,
                         .CB3 = inputs.CB3Checked,
                         .CB4 = inputs.CB4Checked};
    // The order is the stacking: each later layer paints over the earlier ones, and clearing must
    // come first.
    ClearCanvas(context);
    canvas.SetFont(PlotFont());
    if (inputs.GridShown) DrawGrid(context);
    if (inputs.GraphPaperShown) DrawGraphPaper(context);
    if (inputs.AxesShown) DrawAxes(context);
    DrawGraphTangentCurvature(context);
}

} // namespace

void Darstellungx(QImage& bitmap, const TPassInputs& inputs, TPlotRunState& state) {
    const TFormulaEvaluator evaluate = [](std::string_view text, double x) {
        return EvaluateFormula(text, x);
    };
    Darstellungx(bitmap, inputs, state, evaluate);
}

void Darstellungx(QImage& bitmap, const TPassInputs& inputs, TPlotRunState& state,
                  const TFormulaEvaluator& evaluate) {
    // With side effects, skipping a repeated evaluation would change later values, so such a
    // formula is evaluated in order each time.
    const TSampling sampling =
        FormulaMayHaveSideEffects(inputs.Formula) ? TSampling::InOrder : TSampling::ReuseValues;
    Darstellungx(bitmap, inputs, state, evaluate, sampling);
}

// A null bitmap (a plot area of no size) still runs the whole pass, on a scratch pixel, so
// that the run state and the evaluator's state move on as with any other size.
void Darstellungx(QImage& bitmap, const TPassInputs& inputs, TPlotRunState& state,
                  const TFormulaEvaluator& evaluate, TSampling sampling) {
    if (!bitmap.isNull()) {
        RunPass(bitmap, inputs, state, evaluate, sampling);
        return;
    }
    QImage scratch(1, 1, QImage::Format_RGB32);
    RunPass(scratch, inputs, state, evaluate, sampling);
}
