#include "osculating_circle.h"

#include "format/pixel_clamp.h"
#include "format/translation_mark.h"
#include "layers/coordinates.h"
#include "layers/presentation.h"
#include "layers/translated_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr TColour CircleColour{255, 0, 255};

// Enough corners that no chord strays more than a quarter pixel from the circle.
int CornersFor(double arcLength, double radius) {
    const double step = std::sqrt(2 * std::max(radius, 1.0));
    return std::clamp(static_cast<int>(std::ceil(arcLength / step)), 16, 4096);
}

} // namespace

// Each point lies at arc length s from A: A + R sin(s/R) t + 2R sin^2(s/2R) n, which stays
// exact for a radius of any size, where the centre itself may lie beyond any number.
void DrawCircleTouching(TPlotContext& context, TPointF a, double slope, double kappa,
                        double radius) {
    const double length = std::hypot(1.0, slope);
    const TPointF tangent{1 / length, -slope / length}; // rows grow downwards
    const double side = kappa > 0 ? 1 : -1;
    const TPointF normal{-side * slope / length, -side / length};
    const double reach = 2.0 * (context.W + context.H) + 2 * DrawMargin;
    const double halfArc = std::min(std::numbers::pi * radius, reach);
    const int corners = CornersFor(2 * halfArc, radius);
    std::vector<TPointF> points;
    points.reserve(static_cast<std::size_t>(corners) + 1);
    for (int i = 0; i <= corners; ++i) {
        const double s = -halfArc + 2 * halfArc * i / corners;
        const double along = radius * std::sin(s / radius);
        const double half = std::sin(s / (2 * radius));
        const double across = 2 * radius * half * half;
        points.push_back({a.X + along * tangent.X + across * normal.X,
                          a.Y + along * tangent.Y + across * normal.Y});
    }
    context.Canvas.SetPen(CircleColour, TPenStyle::Solid, CurveWidth(context.Inputs));
    context.Canvas.ClearBrush();
    context.Canvas.Polyline(std::move(points));
}

void DrawCentre(TPlotContext& context, TPointF centre) {
    TPictureRecorder& canvas = context.Canvas;
    const int x = ClampRound(centre.X);
    const int y = ClampRound(centre.Y);
    const int arm = Enlarged(context.Inputs, 4);
    canvas.MoveTo({x - arm, y});
    canvas.LineTo({x + arm + 1, y});
    canvas.MoveTo({x, y - arm});
    canvas.LineTo({x, y + arm + 1});
    constexpr TCommentedText Centre =
        QT_TRANSLATE_NOOP3("Plot", "M", "centre of the osculating circle");
    canvas.TextOut({x + arm, y + arm}, TranslatedTemplate("Plot", Centre.Text, Centre.Comment));
}
