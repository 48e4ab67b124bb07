/*
 * Draws the straight line through two pixel points from one border of the plot to another.
 * DrawLineAcrossPlot shifts both x values by the plot's offset, treats horizontal and vertical
 * lines apart, and otherwise works out where the line meets the four borders; DrawBetween then
 * rounds the two chosen ends to pixels.
 */
#include "tangent.h"

#include "format/pixel_clamp.h"

#include <array>
#include <cstddef>

namespace {

struct TCrossing {
    long double x;
    long double y;
};

bool StrictlyBetween(long double value, int low, int high) {
    return low < value && value < high;
}

void DrawBetween(TPlotContext& context, TCrossing from, TCrossing to) {
    context.Canvas.MoveTo({ClampRound(from.x), ClampRound(from.y)});
    context.Canvas.LineTo({ClampRound(to.x), ClampRound(to.y)});
}

} // namespace

// Crossings with the edges are collected left, right, top, bottom, each only when it lies
// strictly inside its edge; the line runs between the first two.
void DrawLineAcrossPlot(TPlotContext& context, double x1, double y1, double x2, double y2) {
    const int w = context.W;
    const int h = context.H;
    x1 += context.Placement.PlotOffsetX;
    x2 += context.Placement.PlotOffsetX;
    // Tested before the slope is formed: m would be 0 here, and the top and bottom crossings
    // divide by it. Two coinciding points also end here.
    if (y1 == y2) {
        DrawBetween(context, {0, y2}, {static_cast<long double>(w), y2});
        return;
    }
    if (x1 == x2) {
        DrawBetween(context, {x2, 0}, {x2, static_cast<long double>(h)});
        return;
    }
    const double m = static_cast<double>((static_cast<long double>(y2) - y1) / (x2 - x1));
    const long double left = y1 - static_cast<long double>(x1) * m;
    const long double right = y1 + (w - static_cast<long double>(x1)) * m;
    const long double top = x1 - static_cast<long double>(y1) / m;
    const long double bottom = x1 + (h - static_cast<long double>(y1)) / m;
    std::array<TCrossing, 4> kept{};
    std::size_t count = 0;
    // With w = h = 400, offset 0 and the points (100, 100) and (200, 150), m is 0.5, left 50,
    // right 250, top -100 and bottom 700: the line runs from (0, 50) to (400, 250).
    if (StrictlyBetween(left, 0, h)) kept[count++] = {0, left};
    if (StrictlyBetween(right, 0, h)) kept[count++] = {static_cast<long double>(w), right};
    if (StrictlyBetween(top, 0, w)) kept[count++] = {top, 0};
    if (StrictlyBetween(bottom, 0, w)) kept[count++] = {bottom, static_cast<long double>(h)};
    if (count >= 2) DrawBetween(context, kept[0], kept[1]);
}
