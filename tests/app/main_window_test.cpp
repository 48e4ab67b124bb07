/*
 * Checks the live main window against fixed numbers: its layout at the design size, the state the
 * built-in script leaves behind, and the reaction to resizing, to further script lines and to text
 * put into the formula field. The base fixture supplies the window with the built-in script
 * already applied. Tests then change controls or `RunState` directly, or go through one of two
 * helpers, which resize the window or run directives on it, and read the result back from the same
 * objects. Many expected sizes follow from one rule: the plot is the client width less 175 and the
 * client height less 29.
 */
#include "interval_timer.h"
#include "paint_box.h"
#include "panel.h"
#include "script/config_script.h"
#include "speed_button.h"
#include "track_bar.h"
#include "window/main_window.h"
#include "window_fixture.h"
#include "window_script_target.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class MainWindow : public WindowTest {
  protected:
    // Returns only after the posted events are handled and the picture is awaited, so that a test
    // can read the geometry, `RunState` and the bitmap straight after the call.
    void ResizeClientTo(int width, int height) {
        window->resize(width, height);
        QApplication::processEvents();
        AwaitPicture();
    }

    // Runs `lines` as a section body on the live window.
    void RunScript(const TScriptLines& lines) {
        // Only the lines and the cursor are replaced. Everything else in `RunState` and in the
        // controls stays as the previous script left it, so a second call in a test builds on the
        // first. The cursor must go back to 0, or the loop would start where the last script
        // stopped.
        window->RunState.ScriptLines = lines;
        window->RunState.ScriptCursor = 0;
        TWindowScriptTarget target(*window);
        RunDirectiveLoop(window->RunState, target);
        QApplication::processEvents();
    }
};

TEST_F(MainWindow, HasTheDesignMetrics) {
    EXPECT_EQ(window->width(), TFInter::DesignWidth);
    EXPECT_EQ(window->height(), TFInter::DesignHeight);
    EXPECT_EQ(window->P12->size(), QSize(826, 672));
    EXPECT_EQ(window->PaintBox1->size(), QSize(826, 672));
    // The plot's shorter side over 400 units: 672 / 400 = 1.68. The origin at 200 units then lands
    // on pixel 200 * 1.68 = 336 in both directions.
    EXPECT_DOUBLE_EQ(window->RunState.ScaleFactor, 1.68);
    EXPECT_EQ(window->Scaled(200), 336);
    EXPECT_EQ(window->RunState.Plot.Points[0].x, 336);
    EXPECT_EQ(window->RunState.Plot.Points[0].y, 336);
    EXPECT_EQ(window->P17->geometry(), QRect(826, 27, 175, 672));
    EXPECT_EQ(window->P14->geometry(), QRect(0, 0, 1001, 27));
    EXPECT_EQ(window->OffscreenBitmap.size(), QSize(826, 672));
}

TEST_F(MainWindow, BuiltInScriptConfiguresTheWindow) {
    const TRunState& state = window->RunState;
    EXPECT_EQ(state.ProgramNumber, 3);
    EXPECT_FALSE(state.Updating);
    EXPECT_EQ(state.AppliedTitle, "Vellorind");
    EXPECT_EQ(window->P14->Caption(), "Vellorind");
    EXPECT_EQ(window->HelpContext, 885);

    // `isVisible()` is true only if the parents are shown as well, so this also needs the window
    // itself to be on the screen.
    for (TPanel* shown :
         {window->P23, window->P25, window->P27, window->P28, window->P19, window->P30}) {
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    }
    for (TPanel* hidden : {window->P24, window->P21, window->P20, window->P15, window->P13,
                           window->P29, window->P18}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    }
    EXPECT_EQ(window->P25->height(), 27);
    EXPECT_EQ(window->P19->height(), 78);

    EXPECT_EQ(window->TB1->Min(), -500);
    EXPECT_EQ(window->TB1->Max(), 500);
    EXPECT_EQ(window->TB1->Frequency(), 50);
    EXPECT_EQ(window->TB1->Position(), 0);
    EXPECT_EQ(state.TrackPos1, 0);
    EXPECT_EQ(window->L2->text(), "Punkt A: x =");
    EXPECT_EQ(window->L7->text(), "0");
    EXPECT_EQ(window->L8->text(), "1.0");

    EXPECT_EQ(window->E1->text(), "X*SIN(X+1)");
    EXPECT_EQ(window->L4->text(), "Y =");
    EXPECT_EQ(window->E2->text(), "0");
    EXPECT_EQ(window->E3->text(), "2");
    EXPECT_EQ(window->CB1->text(), "Vellorind");
    EXPECT_TRUE(window->CB1->isChecked());
    EXPECT_EQ(window->CB2->text(), "volle Funktion");
    EXPECT_EQ(window->CB3->text(), "Ergebnisse");
    EXPECT_EQ(window->CB4->text(), "Tangente");
    for (QCheckBox* box : {window->CB2, window->CB3, window->CB4})
        EXPECT_FALSE(box->isChecked());

    EXPECT_TRUE(state.GraphPaperShown);
    EXPECT_TRUE(state.AxesShown);
    EXPECT_FALSE(state.GridShown);
    // `isHidden()` asks for the button's own state alone, unlike `isVisible()`, which would also
    // depend on its parents.
    for (TSpeedButton* button : {window->S10, window->S16, window->S14}) {
        EXPECT_FALSE(button->isHidden()) << button->objectName().toStdString();
    }

    // The count is asserted first because the lines below are looked up by number. Blank lines of
    // the description hold a single space, not an empty text.
    const QTextDocument* description = window->M2->document();
    ASSERT_EQ(description->blockCount(), 6);
    EXPECT_EQ(description->findBlockByNumber(0).text(), "Vellorind einer Funktion");
    EXPECT_EQ(description->findBlockByNumber(1).text(), " ");
    EXPECT_EQ(description->findBlockByNumber(2).text(),
              "Darzustellende Funktion nach \"Y =\" eintragen.");
    EXPECT_EQ(description->findBlockByNumber(4).text(), " ");
    EXPECT_EQ(description->findBlockByNumber(5).text(),
              "Hinweis: Keine unstetigen Funktionen verwenden!");
}

TEST_F(MainWindow, ControlColumnStacksTheShownPanels) {
    // P22 8, P23 48, P25 27, P27 31, P28 80, P19 78; P30 takes the rest of 672.
    EXPECT_EQ(window->P23->y(), 8);
    EXPECT_EQ(window->P25->y(), 56);
    EXPECT_EQ(window->P27->y(), 83);
    EXPECT_EQ(window->P28->y(), 114);
    EXPECT_EQ(window->P19->y(), 194);
    EXPECT_EQ(window->P30->geometry(), QRect(0, 272, 175, 400));

    // A hidden panel gives up its place: the panels below move up by its 48 pixels (56 to 8), and
    // P30 starts 48 higher and grows by as much, from 400 to 448.
    window->P23->hide();
    QApplication::processEvents();
    EXPECT_EQ(window->P25->y(), 8);
    EXPECT_EQ(window->P30->geometry(), QRect(0, 224, 175, 448));
}

TEST_F(MainWindow, ResizingKeepsUserChangesAndStopsTheAnimation) {
    // Each value set here is the opposite of what the built-in script leaves (CB1 checked, CB2
    // unchecked, graph paper on, grid off), so running that script again during a resize would
    // show up as a failure below.
    window->E1->setText("X*X");
    window->CB2->setChecked(true);
    window->CB1->setChecked(false);
    window->RunState.GridShown = true;
    window->RunState.GraphPaperShown = false;
    window->RunState.AnimationRunning = true;
    window->Timer1->SetInterval(5);
    window->D2->setText("Stopp");
    const int passes = window->DrawingPassCount();

    ResizeClientTo(1200, 800);

    EXPECT_EQ(window->E1->text(), "X*X");
    EXPECT_TRUE(window->CB2->isChecked());
    EXPECT_FALSE(window->CB1->isChecked());
    EXPECT_TRUE(window->RunState.GridShown);
    EXPECT_FALSE(window->RunState.GraphPaperShown);
    // A resize ends a running animation completely: the flag is cleared, the timer interval goes
    // back to 0 and the button changes from "Stopp" to "Simulation".
    EXPECT_FALSE(window->RunState.AnimationRunning);
    EXPECT_EQ(window->Timer1->Interval(), 0);
    EXPECT_EQ(window->D2->text(), "Simulation");
    EXPECT_GT(window->DrawingPassCount(), passes);
    // 1200 - 175 = 1025 wide and 800 - 29 = 771 high.
    EXPECT_EQ(window->OffscreenBitmap.size(), QSize(1025, 771));
}

TEST_F(MainWindow, SecondAxesButtonShowsOnlyInAWiderWindow) {
    // At the design width S14 lies at least partly outside P14, while SpeedButton1 fits; the wider
    // window makes room for S14 too.
    EXPECT_FALSE(window->P14->rect().contains(window->S14->geometry()));
    EXPECT_TRUE(window->P14->rect().contains(window->SpeedButton1->geometry()));
    ResizeClientTo(1200, 800);
    EXPECT_TRUE(window->P14->rect().contains(window->S14->geometry()));
}

// A client size and the scale factor the plot must have at that size.
struct TScaleCase {
    QSize Window;
    double ScaleFactor;
};

TEST_F(MainWindow, ScaleFactorFollowsTheShorterSideOfThePlot) {
    // The factor is the shorter plot side over 400. For 500 x 900 the plot is 325 x 871, so the
    // width decides. For 100 x 20 both sides would be negative, and the factor has to stop at 0.
    // The cases share one window, so each resize starts from the size before it.
    const TScaleCase cases[] = {
        {{1200, 800}, 771 / 400.0}, // wider than high: from the height
        {{500, 900}, 325 / 400.0},  // higher than wide: from the width
        {{1001, 701}, 1.68},
        {{100, 20}, 0.0}, // no room left for the plot
    };
    for (const TScaleCase& c : cases) {
        SCOPED_TRACE(c.Window.width());
        ResizeClientTo(c.Window.width(), c.Window.height());
        EXPECT_DOUBLE_EQ(window->RunState.ScaleFactor, c.ScaleFactor);
        const int origin = window->Scaled(200);
        EXPECT_EQ(window->RunState.Plot.Points[0].x, origin);
        EXPECT_EQ(window->RunState.Plot.Points[0].y, origin);
    }
}

TEST_F(MainWindow, ResizingResetsThePlotPointsAndThePassRebuildsA) {
    // A point beyond index 1 is planted so that the test can tell a cleared array from a mere
    // reset of `LastPointIndex`: `Points[5]` must read 0, 0 afterwards, while `Points[1]` is set
    // to the origin again.
    window->RunState.Plot.Points[5] = {5, 6};
    window->RunState.Plot.LastPointIndex = 5;
    ResizeClientTo(1100, 750);
    const TPlotRunState& state = window->RunState.Plot;
    EXPECT_EQ(state.LastPointIndex, 1);
    EXPECT_EQ(state.Points[5].x, 0);
    EXPECT_EQ(state.Points[5].y, 0);
    const int origin = window->Scaled(200);
    EXPECT_EQ(state.Points[1].x, origin);
    EXPECT_EQ(state.Points[1].y, origin);
}

TEST_F(MainWindow, ScriptChangesReachTheControls) {
    // The values after "#4" are a count, then maximum, minimum, tick spacing and position: one
    // slider, 0 to 20, at 7. P20 grows by 48 for each slider, so 1 gives 48 and the 4 in the
    // second script gives 192, which also brings TB6 back.
    RunScript({"#11", "Zeichnen", "105", "#4", "1", "20", "0", "5", "7", "k", "#L21b", "#15", "90",
               "0", "10", "45", "Winkel", "["});
    EXPECT_EQ(window->D1->geometry(), QRect(58, 3, 105, 25));
    EXPECT_EQ(window->D1->text(), "Zeichnen");
    EXPECT_EQ(window->P20->height(), 48);
    EXPECT_TRUE(window->TB6->isHidden());
    EXPECT_EQ(window->TB4->Max(), 20);
    EXPECT_EQ(window->TB4->Position(), 7);
    EXPECT_TRUE(window->P18->isVisible());
    // With P18 shown, the plot area is 118 pixels lower than its usual 672.
    EXPECT_EQ(window->PaintBox1->height(), 672 - 118);
    EXPECT_EQ(window->tb8y->text(), QString::fromUtf8("45\u00B0"));

    RunScript({"#4", "4", "20", "0", "5", "7", "k", "["});
    EXPECT_EQ(window->P20->height(), 192);
    EXPECT_FALSE(window->TB6->isHidden());
}

TEST_F(MainWindow, SliderDirectiveFollowsTheTrackBarRules) {
    // Minimum 0 first, then maximum, then minimum: a maximum below 0 meets the minimum 0 and is
    // ignored, so the maximum of the built-in script stays.
    RunScript({"#1", "-100", "-200", "10", "-150", "c", "["});
    EXPECT_EQ(window->TB1->Min(), -200);
    EXPECT_EQ(window->TB1->Max(), 500);
    EXPECT_EQ(window->TB1->Position(), -150);
    // A minimum above the maximum is ignored; the position is held within the range.
    RunScript({"#1", "10", "20", "1", "99", "c", "["});
    EXPECT_EQ(window->TB1->Min(), 0);
    EXPECT_EQ(window->TB1->Max(), 10);
    EXPECT_EQ(window->TB1->Position(), 10);
    // Only the track bar holds the position within its range; `TrackPos1` and the label keep the
    // 99 the script gave.
    EXPECT_EQ(window->RunState.TrackPos1, 99);
    EXPECT_EQ(window->L7->text(), "99");
}

TEST_F(MainWindow, BrokenScriptsStopCleanly) {
    const TScriptLines scripts[] = {
        {},
        {"["},
        {"[", "T"},
        {"[", "T", "[3"},
        {"[", "T", "[3", "1"},
        {"[", "T", "[3", "110111010010", "#1", "500"},
        {"[", "T", "[3", "110111010010", "#C2", "[", "Text ohne Ende"},
        {"[", "T", "[4", "1111111111111", "[", "x", "[#]"},
    };
    // Each script ends too early at a different place, and all run on the same window, so its
    // state builds up. Clearing `AppliedTitle` keeps the title of the previous run from counting
    // as already applied.
    for (const TScriptLines& script : scripts) {
        SCOPED_TRACE(script.size());
        window->RunState.ScriptLines = script;
        window->RunState.AppliedTitle.clear();
        listeerstellen(window->RunState);
        window->Neuwert();
        EXPECT_FALSE(window->RunState.Updating);
        // The cursor may not run past the end of the script; the empty script is allowed a cursor
        // of 1.
        EXPECT_LE(window->RunState.ScriptCursor, std::max(static_cast<int>(script.size()), 1));
    }
    // Directives read before a script breaks off still take effect: "#C2" has checked CB2, and the
    // description without an end is kept up to the last line.
    EXPECT_TRUE(window->CB2->isChecked());
    EXPECT_EQ(window->M2->toPlainText(), "Text ohne Ende");
}

TEST_F(MainWindow, FormulaEditForcesUpperCase) {
    window->E1->clear();
    window->E1->setFocus();
    // `insert()` puts the text in at the cursor, as typing does, whereas `setText()` would replace
    // the content without emitting `textEdited`.
    window->E1->insert("x*sin(x)");
    EXPECT_EQ(window->E1->text(), "X*SIN(X)");
}

} // namespace
