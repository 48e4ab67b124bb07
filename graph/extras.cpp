#include "extras.h"

#include "coordinates.h"
#include "curvature_points.h"
#include "curves.h"
#include "format/pixel_clamp.h"
#include "pass_samples.h"
#include "result_texts.h"
#include "tangent.h"
#include "text_lines.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

const QColor CircleColour(255, 0, 255);
const QColor NormalColour(0, 160, 0);
const QColor PointsColour(255, 128, 0);

// A larger circle is a straight line on the plot.
constexpr double LargestRadius = 1000;
// A rapidly oscillating formula must not paint the plot full of marks.
constexpr std::size_t MostMarks = 50;
constexpr std::size_t LabelledMarks = 3;

void AddReadout(TPlotContext& context, const std::string& text) {
    AddTextLine(context, QString::fromStdString(text));
}

// The curvature at A's column exactly as the red curve has it, or, where the curve is not
// drawn there, as it would have it.
TCurvature CurvatureAtA(const TPlotContext& context, const TPointA& a) {
    const TPassSamples& samples = *context.Samples;
    if (samples.Holds(a.Column) && samples.HasKappa[TPassSamples::Index(a.Column)]) {
        const std::size_t at = TPassSamples::Index(a.Column);
        return {samples.Kappa[at], samples.Slope[at]};
    }
    return CurvatureAt(context, context.Inputs.Formula, a.Column);
}

bool Succeeded(TEvalStatus status) {
    return status == esOk || status == esStep;
}

// f failed at A or at the two columns its curvature looks ahead to; the language's substitute
// values would give the curvature of a line that is not there.
bool FailsAtA(const TPlotContext& context, const TPointA& a) {
    const TPassSamples& samples = *context.Samples;
    for (int column = a.Column; column <= a.Column + 2; ++column) {
        if (samples.Holds(column) && !Succeeded(samples.Status[TPassSamples::Index(column)]))
            return true;
    }
    return false;
}

// Enough corners that no chord strays more than a quarter pixel from the circle.
std::vector<QPointF> CirclePoints(QPointF centre, double radius) {
    const double step = 2 * std::sqrt(0.5 / std::max(radius, 1.0));
    const int corners =
        std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi / step)), 16, 4096);
    std::vector<QPointF> points;
    points.reserve(static_cast<std::size_t>(corners) + 1);
    for (int i = 0; i <= corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        points.emplace_back(centre.x() + radius * std::cos(angle),
                            centre.y() + radius * std::sin(angle));
    }
    return points;
}

void DrawCentre(TPictureRecorder& canvas, QPointF centre) {
    const int x = ClampRound(centre.x());
    const int y = ClampRound(centre.y());
    canvas.MoveTo({x - 4, y});
    canvas.LineTo({x + 5, y});
    canvas.MoveTo({x, y - 4});
    canvas.LineTo({x, y + 5});
    canvas.TextOut({x + 4, y + 4},
                   QCoreApplication::translate("Plot", "M", "centre of the osculating circle"));
}

// M = A + n / kappa, with the unit normal n = (-f', 1) / sqrt(1 + f'^2) towards the concave
// side; rows grow downwards.
void DrawOsculatingCircle(TPlotContext& context, const TPointA& a) {
    const TCurvature curvature = CurvatureAtA(context, a);
    const double kappa = curvature.Kappa;
    if (FailsAtA(context, a) || !std::isfinite(kappa) || !std::isfinite(curvature.D1) ||
        !std::isfinite(a.Y)) {
        AddReadout(context, UndefinedCurvatureText());
        return;
    }
    const double radius = 1 / std::fabs(kappa);
    if (kappa == 0 || radius > LargestRadius) {
        AddReadout(context, NoCurvatureText(kappa, context.Inputs.DecimalMark));
        return;
    }
    const double length = std::sqrt(1 + curvature.D1 * curvature.D1);
    const double centreX = a.X - curvature.D1 / (kappa * length);
    const double centreY = a.Y + 1 / (kappa * length);
    const QPointF centre(context.OriginColumn + PixelsPerUnit * centreX,
                         context.OriginRow - PixelsPerUnit * centreY);
    context.Canvas.SetPen(CircleColour);
    context.Canvas.ClearBrush();
    context.Canvas.Polyline(CirclePoints(centre, PixelsPerUnit * radius));
    DrawCentre(context.Canvas, centre);
    AddReadout(context, CurvatureText(kappa, radius, context.Inputs.DecimalMark));
}

// Perpendicular to the tangent through A, in pixels, where both axes have the same scale.
void DrawNormal(TPlotContext& context, const TPointA& a) {
    if (FailsAtA(context, a) || !std::isfinite(a.RhoA) || !std::isfinite(a.RhoB)) {
        AddReadout(context, UndefinedNormalText());
        return;
    }
    const double column = a.Column - context.RunState.PlotOffsetX;
    context.Canvas.SetPen(NormalColour, TPenStyle::Dotted);
    DrawLineAcrossPlot(context, column, a.RhoA, column - (a.RhoB - a.RhoA), a.RhoA + 1);
    const double slope = a.Tangent.Slope;
    const char mark = context.Inputs.DecimalMark;
    if (slope == 0) {
        AddReadout(context, VerticalNormalText(a.X, mark));
    } else {
        AddReadout(context, NormalEquationText(-1 / slope, a.Y + a.X / slope, mark));
    }
}

// The curvature at every column whose f and next two are sampled: the red curve's value
// where it was drawn, else the same arithmetic on the graph's values.
std::vector<TKappaSample> KappaAcrossThePlot(const TPassSamples& samples) {
    std::vector<TKappaSample> kappas;
    kappas.reserve(samples.F.size());
    for (std::size_t at = 0; at + 2 < samples.F.size(); ++at) {
        const double kappa = samples.HasKappa[at]
                                 ? samples.Kappa[at]
                                 : CurvatureOfValues(samples.F[at], samples.F[at + 1],
                                                     samples.F[at + 1], samples.F[at + 2])
                                       .Kappa;
        const bool usable = std::isfinite(kappa) && Succeeded(samples.Status[at]) &&
                            Succeeded(samples.Status[at + 1]) && Succeeded(samples.Status[at + 2]);
        kappas.push_back({kappa, usable});
    }
    return kappas;
}

struct TMark {
    double Column = 0; // where the point lies, between columns
    bool Inflection = false;
};

// The curvature at a column is that of f a column further on, where its differences are
// centred: the points move there.
std::vector<TMark> MarksOf(const TCurvaturePoints& points) {
    std::vector<TMark> marks;
    for (const TCurvaturePoint& p : points.Inflections)
        marks.push_back({p.Column + p.Offset + 1, true});
    for (const TCurvaturePoint& p : points.Vertices)
        marks.push_back({p.Column + 1.0, false});
    std::ranges::sort(marks, {}, &TMark::Column);
    if (marks.size() > MostMarks) marks.resize(MostMarks);
    return marks;
}

// A circle of radius 4 as a twelve-cornered outline, which the canvas draws far faster than
// an ellipse.
std::array<QPoint, 12> SmallCircle(int x, int y) {
    constexpr std::array<QPoint, 12> corners = {
        QPoint{4, 0},  QPoint{3, 2},   QPoint{2, 3},   QPoint{0, 4},  QPoint{-2, 3}, QPoint{-3, 2},
        QPoint{-4, 0}, QPoint{-3, -2}, QPoint{-2, -3}, QPoint{0, -4}, QPoint{2, -3}, QPoint{3, -2}};
    std::array<QPoint, 12> circle{};
    for (std::size_t i = 0; i < corners.size(); ++i)
        circle[i] = corners[i] + QPoint(x, y);
    return circle;
}

void DrawMark(TPlotContext& context, const TMark& mark, bool labelled) {
    const TPassSamples& samples = *context.Samples;
    const int column = static_cast<int>(std::lround(mark.Column));
    if (!samples.Holds(column)) return;
    const TSampleRow row =
        SampleRow(context.OriginRow, context.H, samples.F[TPassSamples::Index(column)]);
    if (!row.defined) return;
    TPictureRecorder& canvas = context.Canvas;
    canvas.SetPen(PointsColour);
    if (mark.Inflection) {
        canvas.ClearBrush();
        canvas.Polygon(SmallCircle(column, row.row));
    } else {
        canvas.SetBrush(PointsColour);
        canvas.Rectangle(column - 3, row.row - 3, column + 4, row.row + 4);
    }
    if (!labelled) return;
    canvas.ClearBrush();
    canvas.TextOut({column + 5, row.row - 17},
                   mark.Inflection ? QCoreApplication::translate("Plot", "W", "inflection point")
                                   : QCoreApplication::translate("Plot", "S", "vertex"));
}

void DrawCurvaturePoints(TPlotContext& context) {
    const std::vector<TKappaSample> kappas = KappaAcrossThePlot(*context.Samples);
    const std::vector<TMark> marks =
        MarksOf(FindCurvaturePoints(kappas, TPassSamples::FirstColumn));
    for (std::size_t i = 0; i < marks.size(); ++i) {
        DrawMark(context, marks[i], i < LabelledMarks);
        if (context.Report == nullptr) continue;
        const double x = WorldX(0, context.OriginColumn) + marks[i].Column / PixelsPerUnit;
        (marks[i].Inflection ? context.Report->InflectionX : context.Report->VertexX).push_back(x);
    }
}

} // namespace

void DrawExtras(TPlotContext& context, const TPointA& a) {
    if (context.Samples == nullptr) return;
    const TPassInputs& inputs = context.Inputs;
    if (inputs.CurvaturePointsShown) DrawCurvaturePoints(context);
    if (inputs.OsculatingCircleShown) DrawOsculatingCircle(context, a);
    if (inputs.NormalShown) DrawNormal(context, a);
}
