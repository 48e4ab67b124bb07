#include "drawing_pass.h"

#include "axes.h"
#include "coordinates.h"
#include "fktint.h"
#include "graph_tangent_curvature.h"
#include "plot_background.h"

#include <algorithm>

namespace {

void RunPass(QImage& bitmap, const TPassInputs& inputs, TPlotRunState& state,
             const TFormulaEvaluator& evaluate) {
    PlotCanvas canvas(bitmap);
    const int width = std::clamp(inputs.Width, 0, PixelLimit);
    const int height = std::clamp(inputs.Height, 0, PixelLimit);
    const int originRow = OriginRowFor(inputs.ScaleFactor);
    state.PlotOffsetX = PlotOffsetXFor(width, originRow);
    TPlotContext context{.Canvas = canvas,
                         .Inputs = inputs,
                         .RunState = state,
                         .Evaluate = evaluate,
                         .W = width,
                         .H = height,
                         .OriginRow = originRow,
                         .OriginColumn = originRow + state.PlotOffsetX,
                         .TrackPos1 = std::clamp(inputs.TrackPos1, -PixelLimit, PixelLimit),
                         .CB1 = inputs.CB1Checked,
                         .CB2 = inputs.CB2Checked,
                         .CB3 = inputs.CB3Checked,
                         .CB4 = inputs.CB4Checked};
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

// A null bitmap (a plot area of no size) still runs the whole pass, on a scratch pixel, so
// that the run state and the evaluator's state move on as with any other size.
void Darstellungx(QImage& bitmap, const TPassInputs& inputs, TPlotRunState& state,
                  const TFormulaEvaluator& evaluate) {
    if (!bitmap.isNull()) {
        RunPass(bitmap, inputs, state, evaluate);
        return;
    }
    QImage scratch(1, 1, QImage::Format_RGB32);
    RunPass(scratch, inputs, state, evaluate);
}
