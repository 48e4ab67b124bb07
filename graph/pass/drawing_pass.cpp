/*
 * Runs one drawing pass and records it as a picture. The public functions differ in where formula
 * values come from and whether the pass can be cancelled; they pack this into a TPassSource and
 * hand it to RunPassWatching, which guards the evaluator's state around RunPass. RunPass places
 * the origin, prepares the value memo and the analysis, gathers everything in a TPlotContext and
 * lets the layers draw through it. The evaluator in the series is shared by all these steps, so
 * their order matters.
 */
#include "pass/drawing_pass.h"

#include "curve_analysis_memo.h"
#include "expr/fktint.h"
#include "format/pixel_clamp.h"
#include "layers/axes.h"
#include "layers/coordinates.h"
#include "layers/graph_tangent_curvature.h"
#include "layers/pass_samples.h"
#include "layers/plot_background.h"
#include "layers/presentation.h"
#include "sample_memo.h"

#include <algorithm>
#include <optional>

namespace {

// About a line per column for each curve, and room for the grids, axes and texts.
std::size_t StepsExpected(int width) {
    // A width of 400 reserves room for 1312 steps.
    return 2 * static_cast<std::size_t>(width) + 512;
}

// Holds references to objects of the calling function, so it must not outlive the call it is built
// for. The defaults describe a pass without cancel flag or report whose values come from a source
// the caller chose.
struct TPassSource {
    TPassSeries& Series;
    const TTextMetrics& Metrics;
    const TFormulaEvaluator& Evaluate;
    TSampling Sampling;
    const std::atomic<bool>* Cancel = nullptr;
    TPassReport* Report = nullptr;
    bool Diagnose = false; // the values come from EvaluateFormula
};

// The marks and the graph's gaps at poles and jumps need f analysed over the whole width.
const TCurveAnalysis* AnalysisFor(TPassSeries& series, const TPassInputs& inputs, int width,
                                  const TPlotMapping& map) {
    // Null tells the layers that there is no analysis; it also spares the evaluations when neither
    // option is on.
    if (!inputs.CurvaturePointsShown && !inputs.GapsShown) return nullptr;
    return &ColumnAnalysis(series, inputs.Formula, width, map);
}

// The analysis evaluated f at the graph's columns from the state the pass starts from, which a
// formula without side effects never changes: its values spare the graph evaluating them again.
void KeepAnalysedValues(TSampleMemo& memo, const TCurveAnalysis& analysis, int width,
                        const TPlotMapping& map) {
    // Values that do not cover the columns -1 to width one for one cannot be matched to abscissas,
    // so none are kept.
    if (analysis.Values.size() != static_cast<std::size_t>(width) + 2) return;
    for (int column = -1; column <= width; ++column) {
        // Index 0 belongs to column -1; at width 400 the last column, 400, has index 401.
        const auto at = static_cast<std::size_t>(column + 1);
        memo.Keep(map.WorldX(column), analysis.Values[at], analysis.Statuses[at]);
    }
}

// Where the origin lies in the plot, and the mapping around it. In a view of the user's own the
// origin may lie far outside the plot; the rows and columns it is drawn at are limited.
struct TPlotOrigin {
    int Row = 0;
    int Column = 0;
    int PlotOffsetX = 0;
    TPlotMapping Map;
};

TPlotOrigin PlotOrigin(const TPassInputs& inputs, int width, int height) {
    // The user's view has offset 0 because its mapping alone decides where the origin lies. In the
    // designed plot the offset is part of the origin's column, and the mapping is built around
    // that shifted column.
    if (inputs.View) {
        const TPlotMapping map = TPlotMapping::Viewed(*inputs.View, width, height);
        return {ClampRound(map.Row(0)), ClampRound(map.Column(0)), 0, map};
    }
    const int originRow = OriginRowFor(inputs.ScaleFactor);
    const int offset = PlotOffsetXFor(width, originRow);
    return {originRow, originRow + offset, offset,
            TPlotMapping::Designed(originRow + offset, originRow, inputs.ScaleFactor)};
}

bool RunPass(TPlotPicture& picture, const TPassInputs& inputs, TPassPlacement& placement,
             const TPassSource& source) {
    // A negative size becomes 0 and a huge one PixelLimit, which also bounds the memory reserved
    // and the loops over the columns.
    const int width = std::clamp(inputs.Width, 0, PixelLimit);
    const int height = std::clamp(inputs.Height, 0, PixelLimit);
    const TPlotOrigin origin = PlotOrigin(inputs, width, height);
    // Set before any layer draws: the layers get the placement through the context, and
    // DrawLineAcrossPlot, for one, reads PlotOffsetX from it.
    placement.PlotOffsetX = origin.PlotOffsetX;
    placement.Map = origin.Map;
    // Replaces whatever the picture held, so steps of an earlier pass do not remain. The recorder
    // is created afterwards and writes into this new picture.
    picture = TPlotPicture{.Size = {width, height}, .Steps = {}};
    picture.Steps.reserve(StepsExpected(width));
    picture.PainterOnly = inputs.Presentation;
    TPictureRecorder canvas(picture);
    // The curves ask for columns -1 .. W and the curvature for up to two columns beyond.
    std::optional<TSampleMemo> memo;
    // With InOrder the memo stays empty and the curves call the source directly, as a formula with
    // side effects may give another value each time it is evaluated.
    if (source.Sampling == TSampling::ReuseValues)
        memo.emplace(source.Evaluate, source.Series.Evaluator.State, origin.Map, -1, width + 2);
    // Dereferences the memo without a check, so the context below uses it for the curves only when
    // the memo holds a value.
    const TFormulaEvaluator remembered = [&memo](std::string_view text, double x) {
        return (*memo)(text, x);
    };
    std::optional<TPassSamples> samples;
    if (inputs.GapsShown) samples.emplace(width);
    // The pointer leads into the series' kept analysis, which must not be replaced while the
    // layers of this pass use it.
    const TCurveAnalysis* analysis = AnalysisFor(source.Series, inputs, width, origin.Map);
    // Only when the pass itself draws on EvaluateFormula: values from a caller's own source could
    // differ from those the analysis found, and mixing them would spoil a comparison.
    if (memo && analysis != nullptr && source.Diagnose)
        KeepAnalysedValues(*memo, *analysis, width, origin.Map);
    TPlotContext context{.Canvas = canvas,
                         .Evaluator = source.Series.Evaluator,
                         .Metrics = source.Metrics,
                         .Inputs = inputs,
                         .Placement = placement,
                         .Evaluate = source.Evaluate,
                         .EvaluateCurve = memo ? remembered : source.Evaluate,
                         .ValuesReused = memo.has_value(),
                         .W = width,
                         .H = height,
                         .OriginRow = origin.Row,
                         .OriginColumn = origin.Column,
                         .TrackPos1 = std::clamp(inputs.TrackPos1, -PixelLimit, PixelLimit),
                         .Map = origin.Map,
                         .Cancel = source.Cancel,
                         .Samples = samples ? &*samples : nullptr,
                         .Report = source.Report,
                         .Analysis = analysis,
                         .Diagnose = source.Diagnose};
    // From here on the order of calls is the order of painting: the background comes first, and
    // the curves go over the grid, graph paper and axes.
    ClearCanvas(context);
    canvas.SetFont(PlotFont(inputs));
    if (inputs.GridShown) DrawGrid(context);
    if (inputs.GraphPaperShown) DrawGraphPaper(context);
    if (inputs.AxesShown) DrawAxes(context);
    DrawGraphTangentCurvature(context);
    // False means that the picture may lack layers or parts of curves.
    return !context.Cancelled();
}

// A cancelled pass leaves the evaluator's state as it found it.
bool RunPassWatching(TPlotPicture& picture, const TPassInputs& inputs, TPassPlacement& placement,
                     const TPassSource& source) {
    TEvaluator& evaluator = source.Series.Evaluator;
    // A copy, taken before the analysis or any layer evaluates. A completed pass keeps its changed
    // state instead, which the next pass of the series goes on from.
    const TEvaluatorState found = evaluator.State;
    evaluator.WatchCancelFlag(source.Cancel);
    const bool completed = RunPass(picture, inputs, placement, source);
    // Detached again so that the evaluator, which lives on in the series, does not keep a pointer
    // to the caller's flag.
    evaluator.WatchCancelFlag(nullptr);
    if (!completed) evaluator.State = found;
    return completed;
}

// Both callers leave Cancel null, so the result of RunPassWatching is not passed on.
TPassPlacement PassPlacement(TPlotPicture& picture, const TPassInputs& inputs,
                             const TPassSource& source) {
    TPassPlacement placement;
    RunPassWatching(picture, inputs, placement, source);
    return placement;
}

} // namespace

// Side effects make a value depend on the evaluations before it, which rules out remembering
// values by abscissa.
TSampling SamplingFor(std::string_view formula) {
    return FormulaHasSideEffects(formula) ? TSampling::InOrder : TSampling::ReuseValues;
}

TPassPlacement DarstellungxPicture(TPassSeries& series, TPlotPicture& picture,
                                   const TPassInputs& inputs, const TTextMetrics& metrics) {
    TEvaluator& evaluator = series.Evaluator;
    // Captures the series' evaluator by reference, so that state changes made by the formula stay
    // in the series.
    const TFormulaEvaluator evaluate = [&evaluator](std::string_view text, double x) {
        return evaluator.EvaluateFormula(text, x);
    };
    return PassPlacement(picture, inputs,
                         {.Series = series,
                          .Metrics = metrics,
                          .Evaluate = evaluate,
                          .Sampling = SamplingFor(inputs.Formula),
                          .Diagnose = true});
}

// Leaves Diagnose false, so the curves' memo is not filled from the analysis and their values come
// from `evaluate`.
TPassPlacement DarstellungxPicture(TPassSeries& series, TPlotPicture& picture,
                                   const TPassInputs& inputs, const TTextMetrics& metrics,
                                   const TFormulaEvaluator& evaluate, TSampling sampling) {
    return PassPlacement(
        picture, inputs,
        {.Series = series, .Metrics = metrics, .Evaluate = evaluate, .Sampling = sampling});
}

// Hands the same flag on twice: the wrapper below checks it before each evaluation, and the
// evaluator watches it during one.
bool DarstellungxCancellable(TPassSeries& series, TPlotPicture& picture, const TPassInputs& inputs,
                             TPassPlacement& placement, const std::atomic<bool>& cancel,
                             const TTextMetrics& metrics, TPassReport* report) {
    // Once cancelled, the evaluations still asked for return at once.
    TEvaluator& evaluator = series.Evaluator;
    // Relaxed order is enough because the flag guards no other data. The 0.0 only fills in for
    // values of a pass that is being given up.
    const TFormulaEvaluator evaluate = [&cancel, &evaluator](std::string_view text, double x) {
        return cancel.load(std::memory_order_relaxed) ? 0.0 : evaluator.EvaluateFormula(text, x);
    };
    return RunPassWatching(picture, inputs, placement,
                           {.Series = series,
                            .Metrics = metrics,
                            .Evaluate = evaluate,
                            .Sampling = SamplingFor(inputs.Formula),
                            .Cancel = &cancel,
                            .Report = report,
                            .Diagnose = true});
}
