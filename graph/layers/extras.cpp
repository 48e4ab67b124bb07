/*
 * Draws the optional constructions at A and the marks of the curve, and adds a text line with the
 * numbers or with the reason why there are none. The circle and the normal share one analysis of f
 * at A, made only when at least one of them is wanted. Lines are added in the order of the calls,
 * the circle's before the normal's. A formula the analysis declines gets a single line and ends
 * the drawing of extras.
 */
#include "extras.h"

#include "curve_marks.h"
#include "layers/coordinates.h"
#include "layers/presentation.h"
#include "osculating_circle.h"
#include "result_texts.h"
#include "tangent.h"
#include "text_lines.h"

#include <cmath>

namespace {

constexpr TColour NormalColour{0, 160, 0};

void AddReadout(TPlotContext& context, const std::string& text) {
    AddTextLine(context, text);
}

// What the readout says in place of numbers where f has no derivatives at A.
std::string NotSmoothText(const TPointAnalysis& point, double x, char decimalMark) {
    // Smooth and declined points are dealt with before this is called, so the default stands for
    // the remaining kinds, where f has no value to name.
    switch (point.Kind) {
    case TPointKind::Jump: return NotContinuousAtText(x, decimalMark);
    case TPointKind::NotDifferentiable: return NotDifferentiableAtText(x, decimalMark);
    case TPointKind::Vertical: return VerticalTangentAtText(x, decimalMark);
    default: return UndefinedAtText(x, decimalMark);
    }
}

TPointF PlotPoint(const TPlotContext& context, double x, double y) {
    return {context.Map.Column(x), context.Map.Row(y)};
}

// The bounds are symmetric about 0, so a point may lie a whole plot width to the left and still
// pass; a NaN coordinate fails.
bool NearThePlot(const TPlotContext& context, TPointF p) {
    return std::fabs(p.X) <= context.W + DrawMargin && std::fabs(p.Y) <= context.H + DrawMargin;
}

void DrawOsculatingCircle(TPlotContext& context, const TPointA& a, const TPointAnalysis& point) {
    const char mark = context.Inputs.DecimalMark;
    if (point.Kind != TPointKind::Smooth) {
        AddReadout(context, NotSmoothText(point, a.X, mark));
        return;
    }
    if (point.Inflection) {
        AddReadout(context, InflectionCurvatureText());
        return;
    }
    // A curvature of 0 has no finite radius, so it must return before the circle is computed.
    if (point.Kappa == 0) {
        AddReadout(context, NoCurvatureText(mark));
        return;
    }
    // The circle is computed in world units and its radius converted for drawing: at 50 pixels per
    // unit, a radius of 2 becomes 100 pixels.
    const TOsculatingCircle circle = OsculatingCircleAt(a.X, point.Jet, point.Kappa);
    DrawCircleTouching(context, PlotPoint(context, a.X, point.Jet.F), point.Jet.D1, point.Kappa,
                       context.Map.PixelsPerUnit() * circle.Radius);
    const TPointF centre = PlotPoint(context, circle.CentreX, circle.CentreY);
    // A flat curve puts the centre far away; then just the centre mark is dropped, while the
    // circle and its readout stay.
    if (NearThePlot(context, centre)) DrawCentre(context, centre);
    AddReadout(context, CurvatureText(point.Kappa, circle.Radius, mark));
}

// At a vertical tangent the normal is level, through A.
void DrawLevelNormal(TPlotContext& context, const TPointA& a, const TPointAnalysis& point) {
    context.Canvas.SetPen(NormalColour, TPenStyle::Dotted, StraightLineWidth(context.Inputs));
    DrawLineAcrossPlot(context, a.Column, a.RhoA, a.Column + 1, a.RhoA);
    AddReadout(context, LevelNormalText(point.Jet.F, context.Inputs.DecimalMark));
}

// Perpendicular to the graph at A: vertical where f'(A) = 0, else of slope -1/f'(A).
void DrawNormal(TPlotContext& context, const TPointA& a, const TPointAnalysis& point) {
    if (point.Kind == TPointKind::Vertical && std::isfinite(a.RhoA)) {
        DrawLevelNormal(context, a, point);
        return;
    }
    // A point can be smooth and still have no finite row to draw through; both cases end in the
    // same readout.
    if (point.Kind != TPointKind::Smooth || !std::isfinite(a.RhoA)) {
        AddReadout(context, UndefinedNormalText());
        return;
    }
    const double slope = point.Jet.D1;
    const double column = a.Column;
    context.Canvas.SetPen(NormalColour, TPenStyle::Dotted, StraightLineWidth(context.Inputs));
    // Rows grow downwards, so the tangent runs along (1, -slope) and (slope, 1) is perpendicular
    // to it. For slope 2 the line goes two columns right and one row down, which is -1/2; for
    // slope 0 it stays in its column, with no division needed.
    DrawLineAcrossPlot(context, column, a.RhoA, column + slope, a.RhoA + 1);
    const char mark = context.Inputs.DecimalMark;
    if (slope == 0) {
        AddReadout(context, VerticalNormalText(a.X, mark));
    } else {
        // The intercept follows from the line passing through A: for A = (1, 3) and slope 2 it is
        // 3 + 1/2 = 3.5, and -0.5 * 1 + 3.5 gives 3 again.
        AddReadout(context, NormalEquationText(-1 / slope, point.Jet.F + a.X / slope, mark));
    }
}

} // namespace

void DrawExtras(TPlotContext& context, const TPointA& a) {
    const TPassInputs& inputs = context.Inputs;
    const bool atA = inputs.OsculatingCircleShown || inputs.NormalShown;
    if (inputs.CurvaturePointsShown && context.Analysis != nullptr) {
        if (context.Analysis->Declined) {
            AddReadout(context, RandomFormulaText());
            // Returns even if the circle or the normal is wanted, so the same line is not added a
            // second time below.
            return;
        }
        DrawCurveMarks(context, *context.Analysis);
    }
    if (!atA) return;
    const TPointAnalysis point = AnalysePoint(context.Evaluator, inputs.Formula, a.X);
    if (point.Kind == TPointKind::Declined) {
        AddReadout(context, RandomFormulaText());
        return;
    }
    if (inputs.OsculatingCircleShown) DrawOsculatingCircle(context, a, point);
    if (inputs.NormalShown) DrawNormal(context, a, point);
}
