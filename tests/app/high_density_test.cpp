// The window on a high-density screen (QT_SCALE_FACTOR set by the test's command): its layout
// in logical pixels, the plot drawn at the screen's resolution, the mouse in logical pixels.
#include "paint_box.h"
#include "panel.h"
#include "qtgraph/picture_painting.h"
#include "track_bar.h"
#include "window_fixture.h"

#include <QMouseEvent>

namespace {

// Without the variable the fallback "1" applies, so a plain run stops at the first test's check
// for a factor above 1 instead of passing without having tested anything.
double ScaleFactor() {
    return qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
}

using HighDensity = WindowTest;

TEST_F(HighDensity, TheLayoutStaysInLogicalPixels) {
    ASSERT_GT(ScaleFactor(), 1) << "run with QT_SCALE_FACTOR above 1";
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), ScaleFactor());
    EXPECT_EQ(window->size(), QSize(TFInter::DesignWidth, TFInter::DesignHeight));
    EXPECT_EQ(window->P12->size(), QSize(826, 672));
}

TEST_F(HighDensity, ThePlotIsDrawnAtTheScreensResolution) {
    const QImage& bitmap = window->OffscreenBitmap;
    EXPECT_DOUBLE_EQ(bitmap.devicePixelRatio(), ScaleFactor());
    // QSizeF keeps the product fractional until toSize rounds it: at a factor of 1.5 the plot of
    // 826 by 672 needs a bitmap of 1239 by 1008.
    EXPECT_EQ(bitmap.size(), (QSizeF(826, 672) * ScaleFactor()).toSize());
    EXPECT_EQ(bitmap, PictureImage(window->ShownPicture, ScaleFactor()))
        << "painted at the scale, not a bitmap of the plot enlarged";
}

TEST_F(HighDensity, ADragOfAWorksInLogicalPixels) {
    TPaintBox* box = window->PaintBox1;
    const TPlotRunState& state = window->RunState.Plot;
    // The stored x lacks the plot's offset, so it is added to get A's place in the box. The point
    // is a copy, while state is a reference that shows the new place after the drag.
    const QPoint a(state.Points[1].x + state.PlotOffsetX, state.Points[1].y);
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        QMouseEvent event(type, at, box->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    };
    send(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(window->RunState.Drag.Dragging);
    // A move names no button of its own, just the one held; the release below names the left
    // button, which is then no longer held.
    send(QEvent::MouseMove, a + QPoint(50, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, a + QPoint(50, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(window->TB1->Position(), 50);
    AwaitPicture();
    EXPECT_EQ(state.Points[1].x + state.PlotOffsetX, a.x() + 50);
}

} // namespace
