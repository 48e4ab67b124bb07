/*
 * Checks the small controls one at a time, without the main window: the formula box's validator,
 * the slider, the spin button, the timer and the docking of panels. Signals are counted with
 * QSignalSpy, and mouse events are sent straight to the widget. Only the timer test depends on
 * real time and has to run the event loop itself.
 */
#include "align_layout.h"
#include "interval_timer.h"
#include "panel.h"
#include "spin_button.h"
#include "track_bar.h"
#include "upper_case_validator.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// One pair of limits given to a slider whose range is 0 to 10, and the range it must have
// afterwards.
struct TRangeCase {
    const char* Name;
    int Min, Max; // set in this order
    int ExpectedMin, ExpectedMax;
};

// The formula box takes capitals for the letters of the formula's code page only: π stays π,
// so that the message names it, and ß stays one letter.
TEST(UpperCaseValidator, CapitalizesTheCodePagesLettersOnly) {
    // The capital of ß would be two letters and move the cursor, and that of µ is a Greek letter,
    // so both stay as typed.
    const TUpperCaseValidator validator;
    QString typed = QString::fromUtf8("\u03C0*x+sin(\u00E9)-\u00E4\u00DF\u00B5");
    int position = 3;
    EXPECT_EQ(validator.validate(typed, position), QValidator::Acceptable);
    EXPECT_EQ(typed, QString::fromUtf8("\u03C0*X+SIN(\u00C9)-\u00C4\u00DF\u00B5"));
    EXPECT_EQ(position, 3);
}

TEST(TrackBar, IgnoresAMinimumAboveOrAMaximumBelowTheRange) {
    // A refused limit leaves the old one standing: a minimum of 20 is above 10, so 0 stays; a
    // maximum of -5 is below the new minimum 5, so 10 stays. Equal ends are allowed.
    const TRangeCase cases[] = {
        {"plain", -500, 500, -500, 500},
        {"minimum above maximum", 20, 10, 0, 10},
        {"maximum below minimum", 5, -5, 5, 10},
        {"equal ends", 10, 10, 10, 10},
    };
    for (const TRangeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTrackBar bar(nullptr, "TB");
        bar.SetMin(0);
        bar.SetMax(10);
        bar.SetMin(c.Min);
        bar.SetMax(c.Max);
        EXPECT_EQ(bar.Min(), c.ExpectedMin);
        EXPECT_EQ(bar.Max(), c.ExpectedMax);
    }
}

TEST(TrackBar, ChangedFiresOnlyWhenThePositionChanges) {
    TTrackBar bar(nullptr, "TB");
    bar.SetMin(-500);
    bar.SetMax(500);
    QSignalSpy changed(&bar, &TTrackBar::Changed);
    bar.SetPosition(25);
    bar.SetPosition(25);
    EXPECT_EQ(changed.count(), 1);
    // 900 is cut to 500, which is a change. 501 is then cut to 500 as well, which is none, so the
    // count stops at 2.
    bar.SetPosition(900);
    EXPECT_EQ(bar.Position(), 500);
    bar.SetPosition(501);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(bar.pageStep(), 5);
}

// In a 20 x 20 button the points tested as upper have coordinates adding up to at most 18, the
// lower ones to 20 or more: (9, 9) is above the diagonal, (10, 10) below it.
TEST(SpinButton, DiagonalSplitsUpperAndLowerPart) {
    TSpinButton spin(nullptr, "s13");
    spin.resize(20, 20);
    EXPECT_TRUE(spin.InUpperPart({0, 0}));
    EXPECT_TRUE(spin.InUpperPart({18, 0}));
    EXPECT_TRUE(spin.InUpperPart({0, 18}));
    EXPECT_TRUE(spin.InUpperPart({9, 9}));
    EXPECT_FALSE(spin.InUpperPart({10, 10}));
    EXPECT_FALSE(spin.InUpperPart({19, 2}));
    EXPECT_FALSE(spin.InUpperPart({2, 19}));
    EXPECT_FALSE(spin.InUpperPart({19, 19}));
}

TEST(SpinButton, PressRaisesTheClickOfItsPartAndReleaseStopsRepeating) {
    TSpinButton spin(nullptr, "s13");
    spin.resize(20, 20);
    QSignalSpy top(&spin, &TSpinButton::TopClick);
    QSignalSpy bottom(&spin, &TSpinButton::BottomClick);
    QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(16, 16));
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, QPoint(16, 16));
    // The right button raises neither signal, so both counts stay at one.
    QTest::mousePress(&spin, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(top.count(), 1);
    EXPECT_EQ(bottom.count(), 1);
}

TEST(IntervalTimer, ZeroStopsAndTicksMissedWhileBusyAreNotMadeUp) {
    TIntervalTimer timer(nullptr, "Timer1");
    QSignalSpy ticks(&timer, &QTimer::timeout);
    // A non-zero interval also starts the timer; nothing else here does.
    timer.SetInterval(1);
    EXPECT_EQ(timer.Interval(), 1);
    // Thirty periods pass while the thread is busy; the timer fires once, not thirty times.
    QThread::msleep(30);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks.count(), 1);
    timer.SetInterval(0);
    EXPECT_EQ(timer.Interval(), 0);
    EXPECT_FALSE(timer.isActive());
}

TEST(AlignLayout, EdgePanelsKeepTheirSizeAndTheClientTakesTheRest) {
    TPanel parent(nullptr, "parent", Qt::white);
    parent.resize(300, 200);
    // The parent owns the panels and deletes them when it goes out of scope.
    auto* top = new TPanel(&parent, "top", Qt::white);
    top->resize(10, 30);
    auto* bottom = new TPanel(&parent, "bottom", Qt::white);
    bottom->resize(10, 20);
    auto* right = new TPanel(&parent, "right", Qt::white);
    right->resize(50, 10);
    auto* client = new TPanel(&parent, "client", Qt::white);
    parent.Dock(top, TAlign::alTop);
    // The client is docked before two of the edges and still gets what all three leave: 300 - 50 =
    // 250 wide and 200 - 30 - 20 = 150 high.
    parent.Dock(client, TAlign::alClient);
    parent.Dock(bottom, TAlign::alBottom);
    parent.Dock(right, TAlign::alRight);
    ActivateDocking(&parent);
    EXPECT_EQ(top->geometry(), QRect(0, 0, 300, 30));
    EXPECT_EQ(bottom->geometry(), QRect(0, 180, 300, 20));
    EXPECT_EQ(right->geometry(), QRect(250, 30, 50, 150));
    EXPECT_EQ(client->geometry(), QRect(0, 30, 250, 150));

    // A hidden panel gives up its room once its parent is laid out again: 200 - 20 = 180.
    top->hide();
    RelayoutParent(top);
    EXPECT_EQ(client->geometry(), QRect(0, 0, 250, 180));
    // Lays out the others as well, with no further call: 200 - 60 = 140.
    SetDockedHeight(bottom, 60);
    EXPECT_EQ(client->geometry(), QRect(0, 0, 250, 140));
}

} // namespace
