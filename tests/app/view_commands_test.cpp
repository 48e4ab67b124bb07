// Zooming and panning on the real window: with the extra on and the view untouched the plot
// is the design's; the wheel keeps the point under the cursor, the right button (or the left
// with Shift) pans, the left button still drags A, and a resize keeps the view.

#include "extras_menu.h"
#include "paint_box.h"
#include "panel.h"
#include "track_bar.h"
#include "view_commands.h"
#include "window_fixture.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QWheelEvent>
#include <cmath>

namespace {

class ViewCommands : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->ExtrasMenu->SetExtras({});
        AwaitPicture();
        designed_ = window->OffscreenBitmap;
    }
    void TearDown() override { window->ExtrasMenu->SetExtras({}); }

    void SwitchZoomOn() {
        TExtras extras;
        extras.ZoomAndPan = true;
        window->ExtrasMenu->SetExtras(extras);
        AwaitPicture();
    }

    void Wheel(QPointF at, int notches) {
        TPaintBox* box = window->PaintBox1;
        QWheelEvent event(at, box->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &event);
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        TPaintBox* box = window->PaintBox1;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, at, box->mapToGlobal(at), button, held, modifiers);
        QApplication::sendEvent(box, &event);
    }

    // Drags with a button from one pixel of the plot to another, and waits for the picture.
    void Drag(QPoint from, QPoint to, Qt::MouseButton button) {
        Mouse(QEvent::MouseButtonPress, from, button);
        Mouse(QEvent::MouseMove, to, button);
        Mouse(QEvent::MouseButtonRelease, to, button);
        AwaitPicture();
    }

    const TPlotMapping& Map() const { return window->RunState.Plot.Map; }

    QImage designed_;
};

TEST_F(ViewCommands, TheDesignsPlotStaysUntilTheUserZoomsAndComesBackOnCtrl0) {
    SwitchZoomOn();
    EXPECT_EQ(window->OffscreenBitmap, designed_);
    Wheel({500, 200}, 2);
    AwaitPicture();
    EXPECT_NE(window->OffscreenBitmap, designed_);
    // The origin the mouse can grab moves with the view, and back.
    const TPlotPoint origin = window->RunState.Plot.Points[0];
    EXPECT_EQ(origin.x, std::nearbyint(Map().Column(0)));
    EXPECT_EQ(origin.y, std::nearbyint(Map().Row(0)));
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    AwaitPicture();
    EXPECT_EQ(window->OffscreenBitmap, designed_);
    EXPECT_EQ(window->RunState.Plot.Points[0].x, 336);
    EXPECT_EQ(window->RunState.Plot.Points[0].y, 336);
}

TEST_F(ViewCommands, OffTheWheelAndTheKeysDoNothing) {
    EXPECT_EQ(PassesDuring([&] {
                  Wheel({500, 200}, 1);
                  QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
              }),
              0);
    EXPECT_FALSE(window->PassInputs().View.has_value());
}

TEST_F(ViewCommands, TheWheelZoomsAboutThePointUnderTheCursor) {
    SwitchZoomOn();
    const QPointF cursor(500, 200);
    // The design's world point there: the origin lies at (386, 336), 50 pixels per unit.
    const double x = (500 - 386) / 50.0;
    const double y = (336 - 200) / 50.0;
    for (const int notches : {1, 3, -2}) {
        SCOPED_TRACE(notches);
        const double before = Map().PixelsPerUnit();
        Wheel(cursor, notches);
        AwaitPicture();
        EXPECT_NEAR(Map().PixelsPerUnit(), before * std::pow(1.25, notches), 1e-9);
        EXPECT_NEAR(Map().Column(x), cursor.x(), 1e-6);
        EXPECT_NEAR(Map().Row(y), cursor.y(), 1e-6);
    }
}

// A touchpad's pinch by 0,6 makes the plot 1,6 times as large about the fingers.
TEST_F(ViewCommands, APinchZoomsAboutTheFingers) {
    SwitchZoomOn();
    const QPointF fingers(200, 500);
    const double x = (fingers.x() - 386) / 50;
    TPaintBox* box = window->PaintBox1;
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2,
                              fingers, fingers, box->mapToGlobal(fingers), 0.6, {});
    QApplication::sendEvent(box, &pinch);
    AwaitPicture();
    EXPECT_DOUBLE_EQ(Map().PixelsPerUnit(), 80);
    EXPECT_NEAR(Map().Column(x), fingers.x(), 1e-9);
}

TEST_F(ViewCommands, CtrlPlusAndMinusZoomAboutThePlotsMiddle) {
    SwitchZoomOn();
    const TPassInputs inputs = window->PassInputs();
    const double middleX = (inputs.Width / 2.0 - 386) / 50;
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    AwaitPicture();
    EXPECT_DOUBLE_EQ(Map().PixelsPerUnit(), 62.5);
    EXPECT_NEAR(Map().Column(middleX), inputs.Width / 2.0, 1e-9);
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    AwaitPicture();
    EXPECT_DOUBLE_EQ(Map().PixelsPerUnit(), 50);
}

TEST_F(ViewCommands, TheRightButtonOrShiftWithTheLeftPansOnEmptyPlotArea) {
    SwitchZoomOn();
    const QPoint empty(600, 550);
    Drag(empty, empty + QPoint(40, -30), Qt::RightButton);
    EXPECT_DOUBLE_EQ(Map().Column(0), 386 + 40);
    EXPECT_DOUBLE_EQ(Map().Row(0), 336 - 30);
    Mouse(QEvent::MouseButtonPress, empty, Qt::LeftButton, Qt::ShiftModifier);
    Mouse(QEvent::MouseMove, empty + QPoint(-10, 5), Qt::LeftButton, Qt::ShiftModifier);
    Mouse(QEvent::MouseButtonRelease, empty + QPoint(-10, 5), Qt::LeftButton);
    AwaitPicture();
    EXPECT_DOUBLE_EQ(Map().Column(0), 386 + 30);
    EXPECT_EQ(window->TB1->value(), 0) << "panning moved A";
}

// A at the origin of Y = X*SIN(X+1), dragged at twice the scale, lands on the slider position
// of the abscissa under the mouse.
TEST_F(ViewCommands, TheLeftButtonStillDragsAAtTheNewScale) {
    SwitchZoomOn();
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    AwaitPicture();
    const TPlotPoint a = window->RunState.Plot.Points[1];
    const QPoint to(a.x + 97, a.y);
    Drag({a.x, a.y}, to, Qt::LeftButton);
    EXPECT_EQ(window->TB1->value(), std::lround(Map().WorldX(to.x()) * 50));
    EXPECT_NE(window->TB1->value(), 97) << "dragged at the design's scale";
}

TEST_F(ViewCommands, AResizeKeepsTheViewsMiddleAndScale) {
    SwitchZoomOn();
    Wheel({300, 300}, 4);
    AwaitPicture();
    const TPassInputs before = window->PassInputs();
    const double middleX = Map().WorldX(before.Width / 2);
    window->resize(window->width() + 120, window->height() + 60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->PassInputs().Width != before.Width; }));
    AwaitPicture();
    const TPassInputs after = window->PassInputs();
    EXPECT_NEAR(Map().PixelsPerUnit(), 50 * std::pow(1.25, 4), 1e-9);
    EXPECT_NEAR(Map().Column(middleX), after.Width / 2 + (before.Width % 2) / 2.0, 1.0);
}

} // namespace
