// The mouse over the plot on the real window: the hand cursor, dragging A (also past the
// plot's edge while the button is held), the right button, and the passes each event runs.

#include "paint_box.h"
#include "track_bar.h"
#include "window_fixture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

namespace {

class PlotMouse : public WindowTest {
  protected:
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        TPaintBox* box = window->PaintBox1;
        QMouseEvent event(type, at, box->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Send(QEvent::MouseButtonPress, at, button, button);
    }
    void Move(QPoint at, Qt::MouseButtons held = Qt::NoButton) {
        Send(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }

    // Where A is drawn, in the paint box's pixels.
    QPoint PointA() const {
        const TPlotRunState& state = window->RunState.Plot;
        return {state.Points[1].x + state.PlotOffsetX, state.Points[1].y};
    }
    Qt::CursorShape Cursor() const { return window->PaintBox1->cursor().shape(); }

    static constexpr QPoint Origin{386, 336};
};

struct TCursorCase {
    QPoint Offset;
    bool Hand;
};

TEST_F(PlotMouse, HandCursorWithinFourPixelsOfAAndOfTheOrigin) {
    window->TB1->SetPosition(100); // A away from the origin
    AwaitPicture();
    const TCursorCase cases[] = {
        {{4, 4}, true},  {{-4, -4}, true}, {{4, -4}, true},  {{0, 0}, true},  {{5, 0}, false},
        {{0, 5}, false}, {{-5, 0}, false}, {{0, -5}, false}, {{5, 5}, false},
    };
    for (const QPoint centre : {PointA(), Origin}) {
        for (const TCursorCase& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << centre.x() << " " << c.Offset.x() << "," << c.Offset.y());
            EXPECT_EQ(PassesDuring([&] { Move(centre + c.Offset); }), 0);
            EXPECT_EQ(Cursor(), c.Hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
}

struct TDragCase {
    int Column;
    int Position;
    const char* Label;
};

TEST_F(PlotMouse, DraggingAMovesTB1WithinItsRange) {
    Press(Origin); // A and the origin coincide; A, the later entry, is grabbed
    EXPECT_TRUE(window->RunState.Drag.Dragging);
    EXPECT_EQ(window->RunState.Drag.GrabbedPointIndex, 1);
    const TDragCase cases[] = {
        {500, 114, "2,28"},   {386, 0, "0"},     {387, 1, "0,02"},
        {-37, -423, "-8,46"}, {2000, 500, "10"}, {-900, -500, "-10"},
    };
    for (const TDragCase& c : cases) {
        SCOPED_TRACE(c.Column);
        // One pass from TB1's change handler and one from the move itself.
        EXPECT_EQ(PassesDuring([&] { Move({c.Column, 100}, Qt::LeftButton); }), 2);
        EXPECT_EQ(window->TB1->Position(), c.Position);
        EXPECT_EQ(window->RunState.TrackPos1, c.Position);
        EXPECT_EQ(window->L7->text(), c.Label);
        AwaitPicture();
        EXPECT_EQ(PointA().x(), Origin.x() + c.Position); // on the graph, not at the mouse row
    }
    // Beyond the end the position stays: only the move's own pass.
    EXPECT_EQ(PassesDuring([&] { Move({-1000, 100}, Qt::LeftButton); }), 1);
    EXPECT_EQ(window->TB1->Position(), -500);
}

TEST_F(PlotMouse, ReleaseEndsTheDragAndLaterMovesOnlySetTheCursor) {
    Press(Origin);
    Move({500, 336}, Qt::LeftButton);
    Release({500, 336});
    EXPECT_FALSE(window->RunState.Drag.Dragging);
    EXPECT_EQ(PassesDuring([&] { Move({600, 336}); }), 0);
    EXPECT_EQ(window->TB1->Position(), 114);
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
}

TEST_F(PlotMouse, TheHeldButtonKeepsTheDragPastThePlotsEdge) {
    // Through the window, so that Qt routes the events: the paint box keeps them while the
    // button is held, even over the control column.
    QWindow* handle = window->windowHandle();
    const QPoint inWindow = window->PaintBox1->mapTo(window.get(), Origin);
    QTest::mousePress(handle, Qt::LeftButton, {}, inWindow);
    EXPECT_TRUE(window->RunState.Drag.Dragging);
    QTest::mouseMove(handle, {950, 400});
    EXPECT_EQ(window->TB1->Position(), 500);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, {950, 400});
    EXPECT_FALSE(window->RunState.Drag.Dragging);
}

TEST_F(PlotMouse, PressesAwayFromADrawTheSamePicture) {
    const QImage picture = window->OffscreenBitmap;
    EXPECT_EQ(PassesDuring([&] { Press({600, 100}); }), 1);
    Release({600, 100});
    EXPECT_EQ(PassesDuring([&] { Press({600, 100}, Qt::RightButton); }), 0);
    EXPECT_FALSE(window->RunState.Drag.Dragging);
    AwaitPicture();
    EXPECT_EQ(window->OffscreenBitmap, picture);
}

TEST_F(PlotMouse, RightPressOnARebuildsItAndOnTheOriginDoesNothing) {
    window->TB1->SetPosition(100);
    AwaitPicture();
    const QImage picture = window->OffscreenBitmap;
    EXPECT_EQ(PassesDuring([&] { Press(PointA(), Qt::RightButton); }), 1);
    AwaitPicture();
    EXPECT_EQ(window->RunState.Plot.LastPointIndex, 1);
    EXPECT_FALSE(window->RunState.Drag.Dragging);
    EXPECT_EQ(window->OffscreenBitmap, picture);

    EXPECT_EQ(PassesDuring([&] { Press(Origin, Qt::RightButton); }), 0);
    EXPECT_EQ(PassesDuring([&] { Press(Origin, Qt::MiddleButton); }), 0);
    EXPECT_EQ(window->RunState.Plot.Points[0].x, 336);
    EXPECT_EQ(window->RunState.Plot.LastPointIndex, 1);
    EXPECT_FALSE(window->RunState.Drag.Dragging);
}

TEST_F(PlotMouse, AKeepsItsAbscissaWhenTheWindowIsResized) {
    window->TB1->SetPosition(100);
    window->resize(1200, 800);
    QApplication::processEvents();
    AwaitPicture();
    EXPECT_EQ(window->RunState.Plot.Points[1].x, window->Scaled(200) + 100);
    EXPECT_EQ(window->RunState.TrackPos1, 100);
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
}

} // namespace
