// The animation on the real window, driven by calling the timer's tick.

#include "interval_timer.h"
#include "paint_box.h"
#include "panel.h"
#include "spin_edit.h"
#include "track_bar.h"
#include "window_fixture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

// Lets the tests set a starting state and read back the position and direction that a tick leaves
// behind.
class Animation : public WindowTest {
  protected:
    // Puts A at `position` heading the given way with the given step width.
    void StartAt(int position, bool forward, int stepWidth) {
        window->TB1->SetPosition(position);
        // The redraw caused by the new position is awaited here, so that it does not count among
        // the passes a test measures afterwards.
        AwaitPicture();
        window->RunState.AnimationForward = forward;
        window->rx2->setValue(stepWidth);
    }
    int Position() const { return window->TB1->Position(); }
    bool Forward() const { return window->RunState.AnimationForward; }
};

TEST_F(Animation, SimulationStartsAndStops) {
    // Starting alone must not redraw; only a step that moves the position may do so.
    EXPECT_EQ(PassesDuring([&] { window->D2->click(); }), 0);
    EXPECT_TRUE(window->RunState.AnimationRunning);
    EXPECT_EQ(window->Timer1->Interval(), 1);
    EXPECT_EQ(window->D2->text(), "Stopp");
    window->D2->click();
    EXPECT_FALSE(window->RunState.AnimationRunning);
    EXPECT_EQ(window->Timer1->Interval(), 0);
    EXPECT_EQ(window->D2->text(), "Simulation");
}

// One tick: the state before it, and the position and direction expected after it.
struct TStepCase {
    int Position;
    bool Forward;
    int StepWidth;
    int NextPosition;
    bool NextForward;
};

TEST_F(Animation, EachTickStepsAndTurnsOnTheStepThatReachesAnEnd) {
    // The position is limited to -500 .. 500: 490 up by 20 would be 510, so it stops at 500 and
    // turns in the same tick. With step width 0 the direction flips at an end whichever way it was
    // heading, but not in between, as at 250. Leaving an end, as from -500 up by 20, does not
    // turn.
    const TStepCase cases[] = {
        {0, true, 1, 1, true},         {0, false, 1, -1, false},     {490, true, 20, 500, false},
        {-490, false, 20, -500, true}, {499, true, 1, 500, false},   {-499, false, 1, -500, true},
        {498, true, 1, 499, true},     {250, true, 0, 250, true},    {500, true, 0, 500, false},
        {500, false, 0, 500, true},    {-500, false, 0, -500, true}, {-500, true, 20, -480, true},
    };
    for (const TStepCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Position << (c.Forward ? " up " : " down ") << c.StepWidth);
        StartAt(c.Position, c.Forward, c.StepWidth);
        // The tick is called directly with the animation stopped, so each case makes exactly one
        // step.
        const int passes = PassesDuring([&] { window->Timer1Timer(); });
        AwaitPicture();
        EXPECT_EQ(Position(), c.NextPosition);
        EXPECT_EQ(Forward(), c.NextForward);
        EXPECT_EQ(window->RunState.TrackPos1, c.NextPosition);
        // A tick that leaves the position alone, as with step width 0, must cost no pass.
        EXPECT_EQ(passes, c.Position == c.NextPosition ? 0 : 1);
    }
}

TEST_F(Animation, WidthTwentyFromFourNinetyTurnsAtTheEnd) {
    StartAt(490, true, 20);
    window->Timer1Timer();
    EXPECT_EQ(Position(), 500);
    EXPECT_EQ(window->L7->text(), "10");
    AwaitPicture();
    window->Timer1Timer();
    // The first tick already reversed the direction, so the second one moves away at once instead
    // of spending a tick at the end.
    EXPECT_EQ(Position(), 480);
}

TEST_F(Animation, StepWidthZeroAtAnEndFlipsAtEveryTickWithoutRedrawing) {
    StartAt(500, true, 0);
    // The direction starts as forward, so three ticks must give backward, forward and backward
    // again.
    for (const bool forward : {false, true, false}) {
        EXPECT_EQ(PassesDuring([&] { window->Timer1Timer(); }), 0);
        EXPECT_EQ(Forward(), forward);
    }
}

TEST_F(Animation, DirectionSurvivesStopAndStart) {
    StartAt(10, false, 1);
    window->D2->click();
    window->Timer1Timer();
    AwaitPicture();
    window->D2->click();
    window->D2->click();
    window->Timer1Timer();
    // One tick before the stop takes 10 to 9 and one after the restart takes it to 8; a restart
    // that reset the direction to forward would give 10.
    EXPECT_EQ(Position(), 8);
}

TEST_F(Animation, DelayChangesAtOnceWhileRunningAndAtTheNextStartWhenStopped) {
    window->Rx1->setValue(30);
    // An interval of 0 means stopped, so a new delay must not set the timer going; it is picked up
    // by the click below.
    EXPECT_EQ(window->Timer1->Interval(), 0);
    window->D2->click();
    EXPECT_EQ(window->Timer1->Interval(), 30);
    window->Rx1->setValue(7);
    EXPECT_EQ(window->Timer1->Interval(), 7);
}

TEST_F(Animation, StepWidthTakesEffectAtTheNextTickWhileStopped) {
    window->rx2->setValue(7);
    // The new width is stored at once, without a start, and the tick below already uses it.
    EXPECT_EQ(window->RunState.StepWidth, 7);
    window->Timer1Timer();
    EXPECT_EQ(Position(), 7);
}

TEST_F(Animation, ResizingTheWindowStopsIt) {
    window->D2->click();
    const QSize before = window->P12->size();
    window->showMaximized();
    QApplication::processEvents();
    // If the window did not really change size, the checks below would say nothing about resizing,
    // so the test ends here.
    ASSERT_NE(window->P12->size(), before);
    EXPECT_FALSE(window->RunState.AnimationRunning);
    EXPECT_EQ(window->Timer1->Interval(), 0);
    EXPECT_EQ(window->D2->text(), "Simulation");
}

TEST_F(Animation, ContinuesFromWhereADragLeftA) {
    window->D2->click();
    window->Timer1Timer();
    AwaitPicture();
    TPaintBox* box = window->PaintBox1;
    const TPlotRunState& state = window->RunState.Plot;
    // The point's x is relative to the plot, so the offset is added to get the position inside the
    // paint box that the mouse event needs.
    const QPoint a(state.Points[1].x + state.PlotOffsetX, state.Points[1].y);
    QMouseEvent press(QEvent::MouseButtonPress, a, box->mapToGlobal(a), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    const QPoint to(486, 300);
    // A move has no button of its own; the left button appears only among those held down, which
    // marks it as a drag.
    QMouseEvent move(QEvent::MouseMove, to, box->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    EXPECT_EQ(Position(), 100);
    AwaitPicture();
    window->Timer1Timer();
    // The tick must step on from the dragged position 100, not from where the animation stood
    // before the drag.
    EXPECT_EQ(Position(), 101);
}

TEST_F(Animation, TheRunningTimerMovesA) {
    window->D2->click();
    // Here the real timer runs, so the test waits for at least three steps within five seconds; an
    // exact position would depend on timing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Position() >= 3; }, 5000));
    window->D2->click();
}

} // namespace
