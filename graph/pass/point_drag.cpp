/*
 * Turns mouse presses, moves and releases on the plot into changes of the point list and the drag
 * state. PlacePoints fills the list, a press hit-tests it and starts a drag or removes a point,
 * and moves then write the grabbed point until the release. Stored points count x from the plot's
 * left offset, while mouse positions include it, so each crossing between the two adds or
 * subtracts PlotOffsetX.
 */
#include "pass/point_drag.h"

#include "format/pixel_clamp.h"
#include "layers/coordinates.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Mouse coordinates while the mouse is captured can lie anywhere; differences are taken
// in 64 bits and stored within the pixel range.
int PixelDifference(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} - b, -PixelLimit, PixelLimit));
}

// Bounds the stored index to the array; -1 stands for an empty list, over which the loop in
// HitPointIndex does not run.
int LastIndex(const TPlotRunState& state) {
    return std::clamp(state.LastPointIndex, -1, PointCapacity - 1);
}

// The entries above `index` move down by one.
void RemovePoint(TPlotRunState& state, int index) {
    // With points 0 .. 2 and index 1, point 2 moves to slot 1 and the last index drops from 2 to
    // 1.
    std::copy(state.Points.begin() + index + 1, state.Points.end(), state.Points.begin() + index);
    --state.LastPointIndex;
}

} // namespace

void PlacePoints(TPlotRunState& state, const TPassPlacement& placement) {
    state.PlotOffsetX = placement.PlotOffsetX;
    state.Map = placement.Map;
    // In a view of the user's own the origin moves with the view; the design's stays put.
    if (!placement.Map.IsDesigned())
        state.Points[0] = {ClampRound(placement.Map.Column(0)), ClampRound(placement.Map.Row(0))};
    state.Points[1] = placement.A;
    state.Points[2] = placement.B;
    // B sits in slot 2, beyond this last index, so hit tests see only the origin and A.
    state.LastPointIndex = 1;
}

bool PointHit(const TPlotPoint& point, int plotOffsetX, int X, int Y) {
    const std::int64_t dx = std::int64_t{X} - point.x - plotOffsetX;
    const std::int64_t dy = std::int64_t{Y} - point.y;
    // Strictly below 5 gives a square of 9 by 9 pixels: at x = 100 and offset 20, X from 116 to
    // 124 hits.
    return std::abs(dx) < 5 && std::abs(dy) < 5;
}

std::optional<int> HitPointIndex(const TPlotRunState& state, int X, int Y) {
    std::optional<int> hit;
    // Runs on after a hit, so of overlapping points the one with the highest index wins.
    for (int i = 0; i <= LastIndex(state); ++i)
        if (PointHit(state.Points[i], state.PlotOffsetX, X, Y)) hit = i;
    return hit;
}

int DragTrackPosition(int X, int plotOffsetX, double scaleFactor) {
    return PixelDifference(PixelDifference(X, plotOffsetX), ScaledLength(200, scaleFactor));
}

int ViewTrackPosition(const TPlotMapping& map, int X) {
    return ClampRound(static_cast<long double>(map.WorldX(X)) * PixelsPerUnit);
}

bool PressOnPlot(TDragState& drag, TPlotRunState& state, TMouseButton button, int X, int Y) {
    const std::optional<int> hit = HitPointIndex(state, X, Y);
    if (!hit) return button == TMouseButton::Left;
    drag.GrabbedPointIndex = *hit;
    if (button == TMouseButton::Left) {
        drag.Dragging = true;
        return false;
    }
    // Point 0, the origin, can be grabbed but not removed.
    if (button != TMouseButton::Right || *hit == 0) return false;
    RemovePoint(state, *hit);
    return true;
}

TPlotMove MoveOnPlot(TDragState& drag, TPlotRunState& state, double scaleFactor, int X, int Y) {
    TPlotMove move;
    if (!drag.Dragging) {
        move.handCursor = HitPointIndex(state, X, Y).has_value();
        return move;
    }
    // The index subscripts the array directly, so it is bounded first.
    const int index = std::clamp(drag.GrabbedPointIndex, 0, PointCapacity - 1);
    state.Points[index] = {PixelDifference(X, state.PlotOffsetX), Y};
    // Only A has a track position; other points move without setting one.
    if (index == 1)
        move.trackPosition = state.Map.IsDesigned()
                                 ? DragTrackPosition(X, state.PlotOffsetX, scaleFactor)
                                 : ViewTrackPosition(state.Map, X);
    move.requestPass = true;
    return move;
}

void ReleaseOnPlot(TDragState& drag) {
    drag.Dragging = false;
}
