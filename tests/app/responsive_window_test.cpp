// The window while its passes run elsewhere: a burst of requests ends in the picture of the
// last one, a long pass shows the busy cue over the old picture, a slow formula still
// animates, and the window closes while a pass runs.
#include "bitmap_pass.h"
#include "paint_box.h"
#include "panel.h"
#include "slow_formula.h"
#include "speed_button.h"
#include "spin_edit.h"
#include "track_bar.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <string>
#include <vector>

namespace {

class ResponsiveWindow : public WindowTest {
  protected:
    void Drag(QPoint from, QPoint to) {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        TPaintBox* box = window->PaintBox1;
        QMouseEvent event(type, at, box->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    }

    QPoint PointA() const {
        const TPlotRunState& state = window->RunState.Plot;
        return {state.Points[1].x + state.PlotOffsetX, state.Points[1].y};
    }

    // The picture a pass of the window's present inputs paints, from the present state.
    QImage FreshPicture() const {
        QImage picture(window->P12->size(), QImage::Format_RGB32);
        TPassSeries series{.Evaluator = window->Evaluator()};
        Darstellungx(series, picture, window->PassInputs());
        return picture;
    }
};

TEST_F(ResponsiveWindow, ABurstOfRequestsEndsInThePictureOfTheLast) {
    window->E1->setText(QString::fromStdString(SlowFormula(60) + "+X"));
    window->D1->click();
    for (int round = 0; round < 5; ++round) {
        Drag(PointA(), PointA() + QPoint(7 + round, 0));
        window->resize(TFInter::DesignWidth + 10 * round, TFInter::DesignHeight + 5 * round);
        QApplication::processEvents();
        window->CB2->click();
        window->S10->click();
        window->TB1->SetPosition(20 * round - 30);
    }
    AwaitPicture();
    EXPECT_EQ(window->OffscreenBitmap, FreshPicture());
    const QImage onScreen =
        window->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onScreen, window->OffscreenBitmap);
    EXPECT_LT(window->PicturesShown(), window->DrawingPassCount());
}

TEST_F(ResponsiveWindow, ALongPassShowsTheBusyCueOverTheOldPictureUntilItIsDone) {
    const QImage before = window->OffscreenBitmap;
    window->E1->setText(QString::fromStdString(SlowFormula(254)));
    window->D1->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->BusyShown(); }, 10000));
    EXPECT_EQ(window->PaintBox1->cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(window->OffscreenBitmap, before);
    const QImage onScreen = window->PaintBox1->grab().toImage();
    const QRect corner(window->PaintBox1->width() - 100, 0, 100, 30);
    EXPECT_NE(onScreen.copy(corner).convertToFormat(QImage::Format_RGB32), before.copy(corner))
        << "the cue stands in the top right corner";
    AwaitPicture();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->BusyShown(); }, 1000));
    EXPECT_EQ(window->PaintBox1->cursor().shape(), Qt::ArrowCursor);
    EXPECT_NE(window->OffscreenBitmap, before);
}

TEST_F(ResponsiveWindow, ASlowFormulaStillAnimates) {
    window->E1->setText(QString::fromStdString(SlowFormula(40)));
    window->D1->click();
    AwaitPicture();
    window->Rx1->setValue(1);
    const int start = window->TB1->Position();
    const int shown = window->PicturesShown();
    window->D2->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->TB1->Position() >= start + 3; }, 30000));
    window->D2->click();
    // Each step after the first waited for the picture of the one before.
    EXPECT_GE(window->PicturesShown() - shown, 2);
}

// Passes a little longer than the cue's delay, one after another: the cue, once up, stays at
// least half a second instead of blinking at every step.
TEST_F(ResponsiveWindow, TheBusyCueDoesNotBlinkWhileTheAnimationRuns) {
    window->E1->setText(QString::fromStdString(SlowFormula(30)));
    window->D1->click();
    AwaitPicture();
    window->D2->click();
    std::vector<qint64> shownFor;
    QElapsedTimer clock;
    clock.start();
    qint64 shownAt = -1;
    while (clock.elapsed() < 3000) {
        QTest::qWait(5);
        if (window->BusyShown() && shownAt < 0) shownAt = clock.elapsed();
        if (!window->BusyShown() && shownAt >= 0) {
            shownFor.push_back(clock.elapsed() - shownAt);
            shownAt = -1;
        }
    }
    window->D2->click();
    for (const qint64 ms : shownFor)
        EXPECT_GE(ms, 480) << "the cue blinked";
}

TEST_F(ResponsiveWindow, ClosesWhileAPassRuns) {
    window->E1->setText(QString::fromStdString(SlowFormula(32766)));
    window->D1->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->BusyShown(); }, 10000));
    window->close();
    window.reset();
}

} // namespace
