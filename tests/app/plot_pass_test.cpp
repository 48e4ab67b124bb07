// The window's drawing pass: what it reads from the controls and the run state, what it
// writes back, and the picture that reaches the screen.

#include "bitmap_pass.h"
#include "paint_box.h"
#include "speed_button.h"
#include "track_bar.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// The inputs the pass sees from a freshly started window. Tests change single fields of this
// record and compare pictures, so a change to a control's starting state or to the design size
// must be followed here. The numbers hang together: 672 is 400 * 1.68, and the origin at 336 is
// 200 * 1.68.
TPassInputs BuiltInInputs() {
    return TPassInputs{.Formula = "X*SIN(X+1)",
                       .TrackPos1 = 0,
                       .CurvatureShown = true,
                       .GraphPaperShown = true,
                       .AxesShown = true,
                       .Width = 826,
                       .Height = 672,
                       .ScaleFactor = 1.68};
}

// The picture one pass paints from `inputs` alone.
QImage PictureOf(const TPassInputs& inputs) {
    // QImage leaves its pixels uninitialised, so a comparison with this picture relies on the pass
    // painting every one of them.
    QImage picture(inputs.Width, inputs.Height, QImage::Format_RGB32);
    TPassSeries series;
    Darstellungx(series, picture, inputs);
    return picture;
}

using PlotPass = WindowTest;

TEST_F(PlotPass, BuiltInPictureReachesThePaintBox) {
    EXPECT_EQ(window->PassInputs().Formula, "X*SIN(X+1)");
    EXPECT_EQ(window->OffscreenBitmap, PictureOf(BuiltInInputs()));
    // A slow first pass (under a sanitizer) shows the busy cue, which stays half a second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->BusyShown(); }, 5000));
    // QImage's equality also compares the pixel format, so the grabbed picture is brought to the
    // format of the offscreen bitmap first.
    const QImage onScreen =
        window->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onScreen, window->OffscreenBitmap);
}

TEST_F(PlotPass, WritesTheOriginAndAIntoTheRunState) {
    // A reference, not a copy: the checks after the move below read what the second pass wrote.
    const TPlotRunState& state = window->RunState.Plot;
    EXPECT_EQ(state.PlotOffsetX, 50);
    EXPECT_EQ(state.LastPointIndex, 1);
    EXPECT_EQ(state.Points[0].x, 336); // the origin, as the configuration left it
    EXPECT_EQ(state.Points[0].y, 336);
    EXPECT_EQ(state.Points[1].x, 336); // A at x = 0, where f is 0
    EXPECT_EQ(state.Points[1].y, 336);

    // The slider counts pixels, 50 to one unit of x. So A's column is 336 + 50 = 386, and its row
    // is 336 - 45.5 = 290.5, which lands on 291.
    window->TB1->SetPosition(50); // x = 1, f(1) = sin 2 = 0.909 -> 45.5 pixels up
    AwaitPicture();
    EXPECT_EQ(state.Points[1].x, 386);
    EXPECT_EQ(state.Points[1].y, 291);
}

// One way of working a control: Act does it to a window, Expect makes the matching change to the
// built-in inputs, and Passes is how many passes Act alone may start.
struct TControlCase {
    const char* Name;
    std::function<void(TFInter&)> Act;
    std::function<void(TPassInputs&)> Expect;
    int Passes;
};

TEST_F(PlotPass, EveryControlReachesThePassInOnePass) {
    const TControlCase cases[] = {
        {"CB1 off", [](TFInter& w) { w.CB1->click(); },
         [](TPassInputs& i) { i.CurvatureShown = false; }, 1},
        {"CB2", [](TFInter& w) { w.CB2->click(); },
         [](TPassInputs& i) { i.FullCurvatureShown = true; }, 1},
        {"CB3", [](TFInter& w) { w.CB3->click(); }, [](TPassInputs& i) { i.ResultsShown = true; },
         1},
        {"CB4", [](TFInter& w) { w.CB4->click(); }, [](TPassInputs& i) { i.TangentShown = true; },
         1},
        {"grid button", [](TFInter& w) { w.S10->click(); },
         [](TPassInputs& i) {
             // Grid and graph paper exclude each other, so one click changes two fields.
             i.GridShown = true;
             i.GraphPaperShown = false;
         },
         1},
        {"axes button", [](TFInter& w) { w.SpeedButton1->click(); },
         [](TPassInputs& i) { i.AxesShown = false; }, 1},
        {"TB1", [](TFInter& w) { w.TB1->SetPosition(-123); },
         [](TPassInputs& i) { i.TrackPos1 = -123; }, 1},
        {"formula with an umlaut, then Darstellung",
         [](TFInter& w) {
             // The edit holds Unicode, but the pass gets the umlaut as the single byte C4. Setting
             // the text starts no pass; the click accounts for the one expected.
             w.E1->setText(QString::fromUtf8("X*X+\u00C4"));
             w.D1->click();
         },
         [](TPassInputs& i) { i.Formula = "X*X+\xC4"; }, 1},
    };
    for (const TControlCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A window per case keeps the changes from adding up, since Expect starts from the
        // built-in inputs each time.
        TFInter fresh;
        fresh.show();
        QApplication::processEvents();
        ::AwaitPicture(fresh);
        // Read after the first picture has arrived, so that the passes of the start are not
        // counted. The difference is checked before waiting again, which means a pass counts once
        // it is requested.
        const int before = fresh.DrawingPassCount();
        c.Act(fresh);
        EXPECT_EQ(fresh.DrawingPassCount() - before, c.Passes);
        ::AwaitPicture(fresh);
        TPassInputs expected = BuiltInInputs();
        c.Expect(expected);
        EXPECT_EQ(fresh.OffscreenBitmap, PictureOf(expected));
    }
}

TEST_F(PlotPass, TypingRedrawsNothingUntilDarstellungOrReturn) {
    const QImage before = window->OffscreenBitmap;
    window->E1->selectAll();
    // Lower case is typed on purpose: the edit turns it into capitals, as the next check shows.
    EXPECT_EQ(PassesDuring([&] { QTest::keyClicks(window->E1, "x*x"); }), 0);
    EXPECT_EQ(window->E1->text(), "X*X");
    EXPECT_EQ(window->OffscreenBitmap, before);

    TPassInputs expected = BuiltInInputs();
    expected.Formula = "X*X";
    EXPECT_EQ(PassesDuring([&] { window->D1->click(); }), 1);
    AwaitPicture();
    EXPECT_EQ(window->OffscreenBitmap, PictureOf(expected));

    // The cursor still stands behind X*X, so these keys append to the formula.
    QTest::keyClicks(window->E1, "+1");
    EXPECT_EQ(PassesDuring([&] { QTest::keyClick(window->E1, Qt::Key_Return); }), 1);
    AwaitPicture();
    expected.Formula = "X*X+1";
    EXPECT_EQ(window->OffscreenBitmap, PictureOf(expected));
}

TEST_F(PlotPass, APlotAreaOfNoSizeStillRunsThePass) {
    window->resize(100, 20);
    QApplication::processEvents();
    // Calls the pass directly, so the count does not depend on how many passes the resize itself
    // started. Going back to the design size must then give the built-in picture, with nothing
    // left over from the tiny one.
    EXPECT_EQ(PassesDuring([&] { window->Darstellung(); }), 1);
    window->resize(TFInter::DesignWidth, TFInter::DesignHeight);
    QApplication::processEvents();
    AwaitPicture();
    EXPECT_EQ(window->OffscreenBitmap, PictureOf(BuiltInInputs()));
}

} // namespace
