/*
 * Draws the coordinate axes with arrow heads, names, ticks and numbers. In the designed view the
 * x-axis comes first, then the ticks of both axes, then the y-axis; any other view is handed over
 * to DrawViewAxes. Arrows and ticks use the pen the caller has set, so DrawAxes sets it before
 * them.
 */
#include "layers/axes.h"

#include "format/pixel_clamp.h"
#include "layers/coordinates.h"
#include "layers/presentation.h"
#include "view_axes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// Half the opening angle of an arrow head, in radians, and the length of its wings.
constexpr double WingAngle = 0.264346095279206;
constexpr int WingLength = 14;

// The angle points from the tip back along the shaft, with rows growing downwards. An arrow to the
// right gives pi, one straight up gives -pi / 2.
double ArrowDirection(int x1, int y1, int x2, int y2) {
    if (x2 != x1)
        return static_cast<double>(std::numbers::pi_v<long double> -
                                   std::atan(static_cast<long double>(y2 - y1) / (x2 - x1)));
    return y2 < y1 ? -std::numbers::pi / 2 : std::numbers::pi / 2;
}

// One corner of the head, WingLength from the tip. For an arrow to the right, pi - WingAngle gives
// about 13.5 pixels back and 3.7 up. The arctangent cannot tell left from right, so for an arrow
// to the left both parts change sign.
TPoint Wing(double angle, bool pointsLeft, TPoint tip) {
    int dx = ClampRound(WingLength * std::cos(static_cast<long double>(angle)));
    int dy = ClampRound(WingLength * std::sin(static_cast<long double>(angle)));
    if (pointsLeft) {
        dx = -dx;
        dy = -dy;
    }
    return {tip.X + dx, tip.Y - dy};
}

void Tick(TPictureRecorder& canvas, TPoint from, TPoint to) {
    canvas.MoveTo(from);
    canvas.LineTo(to);
}

std::string Label(const char* sign, int units) {
    return sign + std::to_string(units);
}

} // namespace

void DrawArrow(TPlotContext& context, int x1, int y1, int x2, int y2) {
    TPictureRecorder& canvas = context.Canvas;
    canvas.MoveTo({x1, y1});
    canvas.LineTo({x2, y2});
    // Without a length there is no direction, so no head is drawn.
    if (x1 == x2 && y1 == y2) return;
    const double theta = ArrowDirection(x1, y1, x2, y2);
    const TPoint tip{x2, y2};
    const std::array<TPoint, 3> head = {Wing(theta - WingAngle, x1 > x2, tip), tip,
                                        Wing(theta + WingAngle, x1 > x2, tip)};
    canvas.SetBrush(Black);
    canvas.Polygon(head);
    // Otherwise shapes drawn later would be filled black as well.
    canvas.ClearBrush();
}

void DrawAxes(TPlotContext& context) {
    if (!context.Map.IsDesigned()) {
        DrawViewAxes(context);
        return;
    }
    TPictureRecorder& canvas = context.Canvas;
    canvas.SetPen(Black);
    DrawArrow(context, 10, context.OriginRow, context.W - 20, context.OriginRow);
    const TPassInputs& inputs = context.Inputs;
    canvas.TextOut({context.W - Enlarged(inputs, 30), context.OriginRow - Enlarged(inputs, 25)},
                   "x");
    DrawTicks(context);
    DrawArrow(context, context.OriginColumn, context.H - 20, context.OriginColumn, 20);
    canvas.TextOut({context.OriginColumn - Enlarged(inputs, 15), 10}, "y");
    canvas.SetPen(Black);
}

// The first tick of each half-axis is drawn always, the next ones while they keep their
// distance from the edges (on the right, 70 pixels before the edge).
void DrawTicks(TPlotContext& context) {
    TPictureRecorder& canvas = context.Canvas;
    const int row0 = context.OriginRow;
    const int column0 = context.OriginColumn;
    constexpr int unit = PixelsPerUnit;
    // Labels of numbers below the x-axis and left of the y-axis, as far as their size asks.
    const int below = row0 + Enlarged(context.Inputs, 2);
    const int left = column0 - Enlarged(context.Inputs, 18);
    // Further left than the positive numbers, to leave room for the minus sign.
    const int leftOfNegative = column0 - Enlarged(context.Inputs, 24);
    for (int a = 1;; ++a) {
        const int c = column0 + unit * a;
        canvas.TextOut({c, below}, Label("", a));
        Tick(canvas, {c, row0 - 2}, {c, row0 + 3});
        // The test is for the next tick, after this one is drawn. With 50 pixels per unit and 300
        // pixels to the right of the origin the limit is 230, so 4 at 200 is the last, since 5
        // would be at 250.
        if (unit * (a + 1) > context.W - column0 - 70) break;
    }
    for (int n = 1;; ++n) {
        const int c = column0 - unit * n;
        canvas.TextOut({c, below}, Label("-", n));
        Tick(canvas, {c, row0 - 2}, {c, row0 + 3});
        // No distance is kept here: with the origin at column 250 and 50 pixels per unit, -5 is
        // still drawn, at column 0.
        if (unit * (n + 1) > column0) break;
    }
    for (int m = 1;; ++m) {
        const int r = row0 - unit * m;
        canvas.TextOut({left, r}, Label("", m));
        Tick(canvas, {column0 - 2, r}, {column0 + 3, r});
        if (unit * (m + 1) > row0) break;
    }
    for (int n = 1;; ++n) {
        const int r = row0 + unit * n;
        canvas.TextOut({leftOfNegative, r}, Label("-", n));
        Tick(canvas, {column0 - 2, r}, {column0 + 3, r});
        // Measured from the origin down to the lower edge, again with no distance kept.
        if (unit * (n + 1) > context.H - row0) break;
    }
}
