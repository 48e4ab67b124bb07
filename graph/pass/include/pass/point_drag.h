#pragma once
// The mouse protocol of the plot, free of widgets: grabbing a point with the 9 x 9 hit
// rule, dragging A (which moves track bar TB1), removing a point with the right button.
// The window's PB1MD, PB1MM and PB1MU hand their events here and act on the answers.

#include "layers/pass_inputs.h"

#include <optional>

enum class TMouseButton { Left, Right, Other };

// The points the mouse can grab: entry 0 is the origin, entries 1 and 2 are A and B as the last
// pass placed them; PlotOffsetX shifts them all.
struct TPlotRunState {
    int PlotOffsetX = 0;
    TPlotMapping Map; // of the last pass, for where A is dragged to
    TPlotPoints Points{};
    int LastPointIndex = 0;
};

// Takes a finished pass's A and B: A becomes the last point the mouse can grab, and the origin
// stays the window's, except in a view of the user's own, which places it.
void PlacePoints(TPlotRunState& state, const TPassPlacement& placement);

struct TDragState {
    bool Dragging = false;
    int GrabbedPointIndex = 0;
};

// The mouse at (X, Y) hits a point drawn at (x + PlotOffsetX, y) when it lies inside
// the 9 x 9 square centred on it.
bool PointHit(const TPlotPoint& point, int plotOffsetX, int X, int Y);

// Tests entries 0 .. LastPointIndex in increasing order; the last hit wins.
std::optional<int> HitPointIndex(const TPlotRunState& state, int X, int Y);

// Position of TB1 for A dragged to column X: X - PlotOffsetX - Scaled(200).
int DragTrackPosition(int X, int plotOffsetX, double scaleFactor);

// The same in a view of the user's own: the slider position nearest to the column's abscissa.
int ViewTrackPosition(const TPlotMapping& map, int X);

// PB1MD: true when a pass is to be requested.
bool PressOnPlot(TDragState& drag, TPlotRunState& state, TMouseButton button, int X, int Y);

// What PB1MM is to do, in this order: set TB1 to trackPosition (when given), then request
// a pass; when no pass is requested, show the hand cursor or the default one.
struct TPlotMove {
    std::optional<int> trackPosition;
    bool requestPass = false;
    bool handCursor = false;
};

TPlotMove MoveOnPlot(TDragState& drag, TPlotRunState& state, double scaleFactor, int X, int Y);

// PB1MU, for any button.
void ReleaseOnPlot(TDragState& drag);
