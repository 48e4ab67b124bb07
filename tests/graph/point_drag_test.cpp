/*
 * Presses, moves and releases of the mouse are played against a plot state with three points,
 * without a window. A press looks for a point under the mouse and notes it in the drag state;
 * later moves write that point's entry and report whether a new pass and a new track bar position
 * are wanted, until the release ends it. Mouse positions include the plot's offset of 50 columns,
 * the stored points do not.
 */
#include "pass/point_drag.h"

#include <QPoint>
#include <climits>
#include <gtest/gtest.h>

namespace {

// The state after a pass at 826 x 672: A drawn at (436, 286), the origin at (386, 336).
class PointDrag : public testing::Test {
  protected:
    static constexpr double ScaleFactor = 1.68;
    // Entry 0 is the origin; A and B go into entries 1 and 2. A's stored column 386 is drawn at
    // 436.
    PointDrag() {
        state.Points[0] = {336, 336};
        PlacePoints(state, {.PlotOffsetX = 50, .A = {386, 286}, .B = {387, 285}});
    }
    TPlotRunState state;
    TDragState drag;
};

// The reach is a square, not a circle: (4, 4) hits, (5, 0) misses. Moving without a press changes
// the cursor only.
TEST_F(PointDrag, HandCursorWithinFourPixelsOfAPoint) {
    const struct {
        int dx;
        int dy;
        bool hand;
    } cases[] = {{0, 0, true},  {4, 4, true},   {-4, -4, true}, {4, -4, true}, {5, 0, false},
                 {0, 5, false}, {-5, 0, false}, {0, -5, false}, {5, 5, false}};
    for (const QPoint point : {QPoint(436, 286), QPoint(386, 336)})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << point.x() << "," << point.y() << " + " << c.dx << "," << c.dy);
            const TPlotMove move =
                MoveOnPlot(drag, state, ScaleFactor, point.x() + c.dx, point.y() + c.dy);
            EXPECT_EQ(move.handCursor, c.hand);
            EXPECT_FALSE(move.requestPass);
            EXPECT_FALSE(move.trackPosition);
        }
}

TEST_F(PointDrag, LastHitWinsAndOnlyEntriesUpToLastPointIndexCount) {
    // This also takes A away from (436, 286), where it would catch the probe at (437, 285) meant
    // for B.
    state.Points[1] = state.Points[0];
    EXPECT_EQ(HitPointIndex(state, 386, 336), 1);
    EXPECT_FALSE(HitPointIndex(state, 437, 285)) << "B is not hit-tested";
    state.LastPointIndex = 0;
    // Index 0 is a hit, unlike the empty result of a miss.
    EXPECT_EQ(HitPointIndex(state, 386, 336), 0);
}

// The press lands 2 columns and 3 rows off A, yet A then jumps to the mouse itself: 486 - 50 =
// 436.
TEST_F(PointDrag, DraggingAMovesTheTrackBarToTheMouseColumn) {
    EXPECT_FALSE(PressOnPlot(drag, state, TMouseButton::Left, 438, 289));
    EXPECT_TRUE(drag.Dragging);
    EXPECT_EQ(drag.GrabbedPointIndex, 1);
    const TPlotMove move = MoveOnPlot(drag, state, ScaleFactor, 486, 100);
    EXPECT_EQ(move.trackPosition, 100) << "486 - 50 - 336";
    EXPECT_TRUE(move.requestPass);
    EXPECT_EQ(state.Points[1].x, 436);
    EXPECT_EQ(state.Points[1].y, 100);
    // The column is held to 100000 before the origin's 336 is taken off, giving 99664.
    const TPlotMove farAway = MoveOnPlot(drag, state, ScaleFactor, INT_MAX, INT_MIN);
    EXPECT_EQ(farAway.trackPosition, 100000 - 336) << "the track bar limits it further";
    ReleaseOnPlot(drag);
    EXPECT_FALSE(drag.Dragging);
    EXPECT_FALSE(MoveOnPlot(drag, state, ScaleFactor, 486, 100).requestPass);
}

TEST_F(PointDrag, DraggingTheOriginOnlyMovesItsEntry) {
    PressOnPlot(drag, state, TMouseButton::Left, 386, 336);
    const TPlotMove move = MoveOnPlot(drag, state, ScaleFactor, 300, 200);
    EXPECT_FALSE(move.trackPosition);
    EXPECT_TRUE(move.requestPass);
    EXPECT_EQ(state.Points[0].x, 250);
    EXPECT_EQ(state.Points[0].y, 200);
}

// The removal comes last because it shifts B into entry 1 and lowers the last index to 0, which
// the earlier presses must find untouched.
TEST_F(PointDrag, PressesAndTheirPasses) {
    EXPECT_TRUE(PressOnPlot(drag, state, TMouseButton::Left, 600, 600)) << "empty area redraws";
    EXPECT_FALSE(drag.Dragging);
    EXPECT_FALSE(PressOnPlot(drag, state, TMouseButton::Right, 600, 600));
    EXPECT_FALSE(PressOnPlot(drag, state, TMouseButton::Other, 436, 286));
    EXPECT_FALSE(drag.Dragging);
    EXPECT_FALSE(PressOnPlot(drag, state, TMouseButton::Right, 386, 336)) << "origin stays";
    EXPECT_EQ(state.LastPointIndex, 1);
    EXPECT_TRUE(PressOnPlot(drag, state, TMouseButton::Right, 436, 286)) << "A is removed";
    EXPECT_EQ(state.LastPointIndex, 0);
    EXPECT_EQ(state.Points[1].x, 387) << "the entries above move down";
    EXPECT_EQ(state.Points[0].x, 336);
    EXPECT_FALSE(drag.Dragging);
}

// The origin's column is 200 times the scale factor: 386 - 50 - 336 = 0 and 150 + 250 - 400 = 0.
// Left of it the result is negative: -20 - 200 = -220.
TEST(DragTrackPosition, IsTheDistanceFromTheOriginColumn) {
    EXPECT_EQ(DragTrackPosition(386, 50, 1.68), 0);
    EXPECT_EQ(DragTrackPosition(150, -250, 2.0), 0);
    EXPECT_EQ(DragTrackPosition(-20, 0, 1.0), -220);
}

} // namespace
