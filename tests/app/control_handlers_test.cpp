// The controls' handlers on the real window: sliders, spin buttons, display switches, check
// boxes, radio buttons and buttons, each with the passes it runs.

#include "paint_box.h"
#include "panel.h"
#include "speed_button.h"
#include "spin_button.h"
#include "track_bar.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using ControlHandlers = WindowTest;

struct TSliderLabelCase {
    int Position;
    const char* Label;
};

TEST_F(ControlHandlers, TB1ShowsTheAbscissaOfAAndRedrawsOnce) {
    // The label is the position divided by 50, with a decimal comma: 25 gives 0,5 and 499 gives
    // 9,98. Each row must differ from the position before it, or there would be no pass to count;
    // this is why 0, where the slider starts, does not come first.
    const TSliderLabelCase cases[] = {
        {25, "0,5"}, {-500, "-10"}, {1, "0,02"}, {0, "0"}, {499, "9,98"}};
    for (const TSliderLabelCase& c : cases) {
        SCOPED_TRACE(c.Position);
        EXPECT_EQ(PassesDuring([&] { window->TB1->SetPosition(c.Position); }), 1);
        EXPECT_EQ(window->RunState.TrackPos1, c.Position);
        EXPECT_EQ(window->L7->text(), c.Label);
    }
    // Setting the position it already has is no change and must not redraw.
    EXPECT_EQ(PassesDuring([&] { window->TB1->SetPosition(499); }), 0);
}

// While Updating is set, a moved slider leaves its stored position and label alone too, not only
// the picture.
TEST_F(ControlHandlers, SlidersStayQuietWhileUpdating) {
    window->RunState.Updating = true;
    EXPECT_EQ(PassesDuring([&] { window->TB1->SetPosition(30); }), 0);
    EXPECT_EQ(window->RunState.TrackPos1, 0);
    EXPECT_EQ(window->L7->text(), "0");
}

// Position 5 would be 0,1 at 50 steps to the unit; one step of 0,02 less makes 0,08. Only the
// label is shifted, the stored position stays 5.
TEST_F(ControlHandlers, TB2ShowsItsValueLessOneStep) {
    window->TB2->SetPosition(5);
    EXPECT_EQ(window->RunState.TrackPos2, 5);
    EXPECT_EQ(window->L8->text(), "0,08");
}

// Ties a slider to its spin button and to its field in TRunState by pointers to members, so that
// one loop can check them all on the fixture's window.
struct TSliderCase {
    const char* Name;
    TTrackBar* TFInter::*TrackBar;
    TSpinButton* TFInter::*Spin;
    int TRunState::*TrackPos;
};

// The hidden sliders of the other program variants, through their track bars and spin buttons.
TEST_F(ControlHandlers, EverySliderAndSpinButtonFollowsThePatterns) {
    const TSliderCase cases[] = {
        {"TB1", &TFInter::TB1, &TFInter::s13, &TRunState::TrackPos1},
        {"TB2", &TFInter::TB2, &TFInter::s15, &TRunState::TrackPos2},
        {"TB3", &TFInter::TB3, &TFInter::Rx3, &TRunState::TrackPos3},
        {"TB4", &TFInter::TB4, &TFInter::Rx4, &TRunState::TrackPos4},
        {"TB6", &TFInter::TB6, &TFInter::Rx5, &TRunState::TrackPos6},
        {"TB7", &TFInter::TB7, &TFInter::Rx6, &TRunState::TrackPos7},
        {"TB8", &TFInter::TB8, &TFInter::Rx8, &TRunState::TrackPos8},
    };
    for (const TSliderCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTrackBar* trackBar = (*window).*c.TrackBar;
        TSpinButton* spin = (*window).*c.Spin;
        int& trackPos = window->RunState.*c.TrackPos;
        // Counted from the slider's own minimum, since the ranges differ. Three steps up leave
        // room to move in either direction.
        trackBar->SetPosition(trackBar->Min() + 3);
        EXPECT_EQ(trackPos, trackBar->Min() + 3);
        // The signal is emitted directly, so the test needs no mouse press on a button that is
        // hidden.
        EXPECT_EQ(PassesDuring([&] { emit spin->TopClick(); }), 1);
        EXPECT_EQ(trackPos, trackBar->Min() + 4);
        EXPECT_EQ(PassesDuring([&] { emit spin->BottomClick(); }), 1);
        EXPECT_EQ(trackPos, trackBar->Min() + 3);
    }
}

struct TSpinEndCase {
    int Position;
    QPoint Press; // upper-left or lower-right triangle of s13
};

TEST_F(ControlHandlers, SpinButtonAtAnEndOfTheRangeChangesNothing) {
    // At 500 the upper triangle is pressed and at -500 the lower one, each time towards the end
    // where the slider already stands.
    const TSpinEndCase cases[] = {{500, {3, 3}}, {-500, {16, 16}}};
    for (const TSpinEndCase& c : cases) {
        SCOPED_TRACE(c.Position);
        window->TB1->SetPosition(c.Position);
        // QImage shares its data until one copy is written to, so this keeps the old pixels even
        // if the window paints again.
        const QImage picture = window->OffscreenBitmap;
        const QString label = window->L7->text();
        EXPECT_EQ(PassesDuring([&] {
                      QTest::mousePress(window->s13, Qt::LeftButton, {}, c.Press);
                      QTest::mouseRelease(window->s13, Qt::LeftButton, {}, c.Press);
                  }),
                  0);
        EXPECT_EQ(window->TB1->Position(), c.Position);
        EXPECT_EQ(window->RunState.TrackPos1, c.Position);
        EXPECT_EQ(window->L7->text(), label);
        EXPECT_EQ(window->OffscreenBitmap, picture);
    }
}

// Goes through real mouse presses, and so also checks which triangle means up: the upper left one
// goes from 0 to 1, the lower right one back.
TEST_F(ControlHandlers, SpinButtonPressesStepTB1) {
    QTest::mousePress(window->s13, Qt::LeftButton, {}, {3, 3});
    QTest::mouseRelease(window->s13, Qt::LeftButton, {}, {3, 3});
    EXPECT_EQ(window->TB1->Position(), 1);
    EXPECT_EQ(window->L7->text(), "0,02");
    QTest::mousePress(window->s13, Qt::LeftButton, {}, {16, 16});
    QTest::mouseRelease(window->s13, Qt::LeftButton, {}, {16, 16});
    EXPECT_EQ(window->TB1->Position(), 0);
}

struct TSwitchCase {
    const char* Name;
    bool GridBefore, PaperBefore;
    std::vector<TSpeedButton * TFInter::*> Clicks;
    bool GridAfter, PaperAfter;
};

TEST_F(ControlHandlers, GridAndGraphPaperExcludeEachOtherWhenSwitchedOn) {
    // Only switching on clears the other display. Switching one off leaves the other as it was,
    // which the rows that start with both on show.
    const TSwitchCase cases[] = {
        {"grid on over graph paper", false, true, {&TFInter::S10}, true, false},
        {"grid on and off again", false, true, {&TFInter::S10, &TFInter::S10}, false, false},
        {"graph paper on over grid", true, false, {&TFInter::S16}, false, true},
        {"grid off leaves graph paper", true, true, {&TFInter::S10}, false, true},
        {"graph paper off leaves grid", true, true, {&TFInter::S16}, true, false},
        {"both off, graph paper on", false, false, {&TFInter::S16}, false, true},
    };
    for (const TSwitchCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Written straight into the state to reach combinations that the buttons themselves would
        // not produce, such as both on.
        window->RunState.GridShown = c.GridBefore;
        window->RunState.GraphPaperShown = c.PaperBefore;
        for (TSpeedButton* TFInter::*button : c.Clicks)
            EXPECT_EQ(PassesDuring([&] { ((*window).*button)->click(); }), 1);
        EXPECT_EQ(window->RunState.GridShown, c.GridAfter);
        EXPECT_EQ(window->RunState.GraphPaperShown, c.PaperAfter);
        EXPECT_TRUE(window->RunState.AxesShown);
    }
}

// These buttons ignore Updating, unlike the sliders and radio buttons. Both act on the same
// switch: one turns the axes off and the other turns them on again.
TEST_F(ControlHandlers, BothAxesButtonsToggleTheAxesEvenWhileUpdating) {
    window->RunState.Updating = true;
    EXPECT_EQ(PassesDuring([&] { window->SpeedButton1->click(); }), 1);
    EXPECT_FALSE(window->RunState.AxesShown);
    EXPECT_EQ(PassesDuring([&] { window->S14->click(); }), 1);
    EXPECT_TRUE(window->RunState.AxesShown);
    EXPECT_TRUE(window->RunState.GraphPaperShown);
}

TEST_F(ControlHandlers, CheckBoxesRedrawAndRadioButtonsOnlyWhenNotUpdating) {
    for (QCheckBox* box :
         {window->CB1, window->CB2, window->CB3, window->CB4, window->CB5, window->CB6}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(PassesDuring([&] { box->click(); }), 1);
    }
    for (QRadioButton* radio :
         {window->r1, window->R2, window->R3, window->R4, window->R5, window->R6, window->r7}) {
        SCOPED_TRACE(radio->objectName().toStdString());
        // The previous radio button left Updating set, so it must be cleared before the next one
        // is tried.
        window->RunState.Updating = false;
        EXPECT_EQ(PassesDuring([&] { radio->click(); }), 1);
        window->RunState.Updating = true;
        EXPECT_EQ(PassesDuring([&] { radio->click(); }), 0);
    }
}

TEST_F(ControlHandlers, TableButtonDoesNothingAndTheTableSwitchShowsTheTable) {
    const QImage picture = window->OffscreenBitmap;
    EXPECT_EQ(PassesDuring([&] { window->D3->click(); }), 0);
    EXPECT_EQ(window->OffscreenBitmap, picture);

    window->CB7->click();
    EXPECT_TRUE(window->P18->isVisible());
    // The table takes 118 pixels of height from the drawing, leaving 554. Hiding it has to give
    // them back, as the last line checks.
    EXPECT_EQ(window->PaintBox1->height(), 672 - 118);
    window->CB7->click();
    EXPECT_FALSE(window->P18->isVisible());
    EXPECT_EQ(window->PaintBox1->height(), 672);
}

struct TKeyCase {
    Qt::Key Key;
    int From, To;
};

TEST_F(ControlHandlers, KeyboardMovesTB1WithinItsRange) {
    // An arrow moves by 1 and a page key by 5, Page Up towards larger values. Home goes to -500
    // and End to 500. A step that would leave the range stops at its end: -498 less 5 gives -500.
    const TKeyCase cases[] = {
        {Qt::Key_Right, 0, 1},     {Qt::Key_Left, 0, -1},          {Qt::Key_PageUp, 0, 5},
        {Qt::Key_PageDown, 0, -5}, {Qt::Key_Home, 7, -500},        {Qt::Key_End, 7, 500},
        {Qt::Key_Right, 500, 500}, {Qt::Key_PageDown, -498, -500},
    };
    for (const TKeyCase& c : cases) {
        SCOPED_TRACE(c.To);
        // Done before the count starts, so that the pass for this move is not added to the key's.
        window->TB1->SetPosition(c.From);
        const int passes = PassesDuring([&] { QTest::keyClick(window->TB1, c.Key); });
        // At the end of the range the key changes nothing, and then no pass may run.
        EXPECT_EQ(passes, c.From == c.To ? 0 : 1);
        EXPECT_EQ(window->RunState.TrackPos1, c.To);
        EXPECT_EQ(window->L7->text(), QString::number(c.To / 50.0).replace('.', ','));
    }
}

} // namespace
