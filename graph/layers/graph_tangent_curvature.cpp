#include "layers/graph_tangent_curvature.h"

#include "curve_marks.h"
#include "curves.h"
#include "diagnosis_line.h"
#include "expr/sample_failures.h"
#include "extras.h"
#include "format/pixel_clamp.h"
#include "format/utf8_text.h"
#include "layers/coordinates.h"
#include "layers/presentation.h"
#include "point_markers.h"
#include "result_texts.h"
#include "tangent.h"
#include "text_lines.h"

#include <limits>
#include <string>

namespace {

struct TPointAB {
    double yA;
    double yB;
    double rhoA; // exact rows at the design's scale, which the results are read from
    double rhoB;
    TPointF drawnA; // where the plot shows A and B, PlotOffsetX left out
    TPointF drawnB;
    bool failedAtA;
    bool failedAtB;
};

// The tangent at A as the results show it.
struct TTangentAtA {
    double Slope = 0;
    double Intercept = 0;
};

// A point of the graph as the plot shows it.
TPlotPoint PlacedPoint(const TPlotContext& context, double x, double y) {
    return {ClampRound(context.Map.Column(x)), context.Map.Sample(y, context.H).row};
}

// Evaluates f at A and at B, 0,02 units (one pixel column of the design) to the right, and
// stores both points.
TPointAB PlacePointsAB(TPlotContext& context) {
    const std::string_view formula = context.Inputs.Formula;
    const double xA = AbscissaOfTrack(context.TrackPos1);
    const double xB = AbscissaOfTrack(context.TrackPos1 + 1);
    const double yA = context.Evaluate(formula, xA);
    const bool failedAtA = IsFailure(context.Evaluator.State.EvalStatus);
    const double yB = context.Evaluate(formula, xB);
    const bool failedAtB = IsFailure(context.Evaluator.State.EvalStatus);
    const double scale = context.Inputs.ScaleFactor;
    TPointAB ab{yA, yB, ExactRow(scale, yA), ExactRow(scale, yB), {}, {}, failedAtA, failedAtB};
    if (context.Map.IsDesigned()) {
        const int columnA = context.OriginRow + context.TrackPos1;
        context.Placement.A = {columnA, SampleRow(context.OriginRow, context.H, yA).row};
        context.Placement.B = {columnA + 1, SampleRow(context.OriginRow, context.H, yB).row};
        ab.drawnA = {static_cast<double>(columnA), ab.rhoA};
        ab.drawnB = {columnA + 1.0, ab.rhoB};
    } else {
        context.Placement.A = PlacedPoint(context, xA, yA);
        context.Placement.B = PlacedPoint(context, xB, yB);
        ab.drawnA = {context.Map.Column(xA), context.Map.Row(yA)};
        ab.drawnB = {context.Map.Column(xB), context.Map.Row(yB)};
    }
    return ab;
}

// The tangent's slope and intercept as the results show them, from the exact rows of A and B.
TTangentAtA TangentAtA(const TPlotContext& context, const TPointAB& ab) {
    constexpr int columnStep = 1;
    const double slope = SecantSlope(ab.rhoA, ab.rhoB);
    const double intercept =
        static_cast<double>((static_cast<long double>(ab.rhoB) - ab.rhoA) *
                                AbscissaOfTrack(context.TrackPos1) / columnStep +
                            ab.yA);
    return {slope, intercept};
}

// Where f fails at A itself, or only at B, one column on, which the secant needs.
std::string NoTangentText(const TPlotContext& context, const TPointAB& ab) {
    const char mark = context.Inputs.DecimalMark;
    if (ab.failedAtA) return UndefinedAtText(AbscissaOfTrack(context.TrackPos1), mark);
    return SlopeText(std::numeric_limits<double>::quiet_NaN(), mark);
}

void DrawResults(TPlotContext& context, const TTangentAtA& tangent) {
    const char mark = context.Inputs.DecimalMark;
    context.Canvas.TextOut(TextLineCorner(context, 1), SlopeText(tangent.Slope, mark));
    context.Canvas.TextOut(TextLineCorner(context, 2),
                           TangentEquationText(tangent.Slope, tangent.Intercept, mark));
}

// The formula as the user typed it, characters outside the code page included, where the
// window knows them; else its bytes.
std::string FormulaAsTyped(const TPassInputs& inputs) {
    if (inputs.Typed.size() != inputs.Formula.size()) return Utf8FromWindows1252(inputs.Formula);
    std::string typed;
    for (const char32_t character : inputs.Typed)
        typed += Utf8(character);
    return typed;
}

} // namespace

void DrawGraphTangentCurvature(TPlotContext& context) {
    DrawGraph(context);
    DrawCurvature(context);
    if (context.Cancelled()) return;
    const TPointAB ab = PlacePointsAB(context);
    // With the gaps left out, A or B where f fails gives no tangent and no slope.
    const bool noTangent = context.Inputs.GapsShown && (ab.failedAtA || ab.failedAtB);
    context.Canvas.SetPen(TColour{0, 128, 0}, TPenStyle::Solid, StraightLineWidth(context.Inputs));
    if (context.Inputs.TangentShown && !noTangent)
        DrawLineAcrossPlot(context, ab.drawnA.X, ab.drawnA.Y, ab.drawnB.X, ab.drawnB.Y);
    // On top of the lines that pass through it, as in the textbook.
    if (context.Inputs.GapsShown && context.Analysis != nullptr)
        DrawRemovableGaps(context, *context.Analysis, GraphColour);
    context.Canvas.SetPen(TColour{255, 0, 0});
    context.Canvas.ClearBrush();
    context.Canvas.TextOut(TextLineCorner(context, 0), "Y = " + FormulaAsTyped(context.Inputs));
    const TTangentAtA tangent = TangentAtA(context, ab);
    if (noTangent) {
        context.Canvas.TextOut(TextLineCorner(context, 1), NoTangentText(context, ab));
    } else if (context.Inputs.ResultsShown) {
        DrawResults(context, tangent);
    }
    DrawExtras(
        context,
        {.Column = ab.drawnA.X, .X = AbscissaOfTrack(context.TrackPos1), .RhoA = ab.drawnA.Y});
    if (context.Diagnose) DrawDiagnosis(context);
    DrawMarkerOfA(context);
}
