// The window without a mouse: the plot's keys, the Extras menu from the keyboard, the frame
// around the focused control, and what a screen reader is told of each control.

#include "extras_menu.h"
#include "paint_box.h"
#include "plot_keys.h"
#include "track_bar.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

using TKind = TPlotKey::TKind;

// One key press, whether a lesson is open, and what PlotKey must return; an empty Expected stands
// for a key the plot leaves alone.
struct TKeyCase {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    bool LessonOpen;
    TPlotKey Expected;
};

// An open lesson changes the meaning of plain PageUp and PageDown: they page the slider without
// one and step through the lesson with one. Shift with an arrow pages the slider in both
// situations.
TEST(PlotKeys, MoveAAsTheSliderWouldAndStepThroughAnOpenLesson) {
    const auto slide = [](QAbstractSlider::SliderAction action) {
        return TPlotKey{TKind::Slider, action};
    };
    const TKeyCase cases[] = {
        {Qt::Key_Left, Qt::NoModifier, false, slide(QAbstractSlider::SliderSingleStepSub)},
        {Qt::Key_Right, Qt::NoModifier, false, slide(QAbstractSlider::SliderSingleStepAdd)},
        {Qt::Key_Right, Qt::KeypadModifier, false, slide(QAbstractSlider::SliderSingleStepAdd)},
        {Qt::Key_Left, Qt::ShiftModifier, false, slide(QAbstractSlider::SliderPageStepSub)},
        {Qt::Key_Right, Qt::ShiftModifier, true, slide(QAbstractSlider::SliderPageStepAdd)},
        {Qt::Key_PageUp, Qt::NoModifier, false, slide(QAbstractSlider::SliderPageStepAdd)},
        {Qt::Key_PageDown, Qt::NoModifier, false, slide(QAbstractSlider::SliderPageStepSub)},
        {Qt::Key_PageUp, Qt::NoModifier, true, {TKind::PreviousStep}},
        {Qt::Key_PageDown, Qt::NoModifier, true, {TKind::NextStep}},
        {Qt::Key_Home, Qt::NoModifier, true, slide(QAbstractSlider::SliderToMinimum)},
        {Qt::Key_End, Qt::NoModifier, false, slide(QAbstractSlider::SliderToMaximum)},
        {Qt::Key_Space, Qt::NoModifier, false, {TKind::Animation}},
        // Keys with Ctrl or Alt belong to the window's shortcuts.
        {Qt::Key_Right, Qt::ControlModifier, false, {}},
        {Qt::Key_Right, Qt::AltModifier, true, {}},
        {Qt::Key_Space, Qt::ShiftModifier, false, {}},
        {Qt::Key_Up, Qt::NoModifier, false, {}},
        {Qt::Key_A, Qt::NoModifier, false, {}},
    };
    for (const TKeyCase& c : cases) {
        // std::hex stays in force for the numbers that follow, so the key and the modifiers both
        // print in hexadecimal, which makes a failing row easy to find among Qt's key constants.
        SCOPED_TRACE(testing::Message() << "key " << std::hex << c.Key << " modifiers "
                                        << c.Modifiers.toInt() << " lesson " << c.LessonOpen);
        EXPECT_EQ(PlotKey(c.Key, c.Modifiers, c.LessonOpen), c.Expected);
    }
}

class Keyboard : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The base class has to create the window first. It must then be active, because
        // QApplication::focusWidget returns null while no window of the program has the focus.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Found by object name, so the result is null if the window has no such child; the test of the
    // frame asserts this before it uses the pointer.
    QWidget* Ring() const { return window->findChild<QWidget*>("FocusRing"); }

    // The plot focused by a click beside A and the origin, where a click grabs nothing.
    void ClickPlot() {
        QTest::mouseClick(window->PaintBox1, Qt::LeftButton, {}, QPoint(700, 100));
        // A failed ASSERT leaves just this helper, not the test that called it. The wait after it
        // lets the callers begin with a settled picture.
        ASSERT_TRUE(window->PaintBox1->hasFocus());
        AwaitPicture();
    }

    static QString AccessibleText(QWidget* widget, QAccessible::Text text) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        // A widget without an accessible interface yields an empty text, so the comparison fails
        // with a message instead of crashing on a null pointer.
        return node == nullptr ? QString() : node->text(text);
    }
};

// The steps build on each other, so their order matters: from 0, Right gives 1, Shift+Right adds a
// page of 5 to make 6, PageDown takes it back to 1 and Left to 0, before End and Home go to the
// limits of 500 and -500.
TEST_F(Keyboard, ThePlotsKeysMoveAThroughTheSlidersHandlerWithAPass) {
    ClickPlot();
    struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Position;
    } const steps[] = {{Qt::Key_Right, Qt::NoModifier, 1},    {Qt::Key_Right, Qt::ShiftModifier, 6},
                       {Qt::Key_PageDown, Qt::NoModifier, 1}, {Qt::Key_Left, Qt::NoModifier, 0},
                       {Qt::Key_End, Qt::NoModifier, 500},    {Qt::Key_Home, Qt::NoModifier, -500}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Position);
        // One key must cost exactly one pass: none would leave the old picture standing, two would
        // draw the same change twice.
        EXPECT_EQ(
            PassesDuring([&] { QTest::keyClick(window->PaintBox1, step.Key, step.Modifiers); }), 1);
        EXPECT_EQ(window->TB1->Position(), step.Position);
        EXPECT_EQ(window->RunState.TrackPos1, step.Position);
    }
    // Fifty slider positions make one unit of x, so the last position, -500, reads as -10.
    EXPECT_EQ(window->L7->text(), "-10");
}

TEST_F(Keyboard, SpaceOnThePlotStartsAndStopsTheAnimation) {
    ClickPlot();
    QTest::keyClick(window->PaintBox1, Qt::Key_Space);
    EXPECT_TRUE(window->RunState.AnimationRunning);
    QTest::keyClick(window->PaintBox1, Qt::Key_Space);
    EXPECT_FALSE(window->RunState.AnimationRunning);
}

TEST_F(Keyboard, F10AndAltEOpenTheExtrasMenuOnItsFirstItem) {
    QMenu* menu = window->ExtrasMenu->Menu();
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_F10), Qt::ALT | Qt::Key_E}) {
        SCOPED_TRACE(QKeySequence(keys).toString().toStdString());
        // The key goes to the window's handle and not to a chosen control, so the window finds the
        // receiver itself, as it does for a user's key.
        QTest::keyClick(window->windowHandle(), keys.key(), keys.keyboardModifiers());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
        EXPECT_EQ(menu->activeAction(), menu->actions().value(0));
        menu->close();
        // The menu must be gone before the next key, or the one opened by F10 would pass for the
        // one Alt+E should open.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000));
    }
}

TEST_F(Keyboard, TheFrameShowsAroundAControlReachedByTabAndGoesWithAClick) {
    ASSERT_NE(Ring(), nullptr);
    EXPECT_FALSE(Ring()->isVisible()) << "the window starts as designed";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, window->E1);
    EXPECT_TRUE(Ring()->isVisible());
    // The control's own position counts from its parent, so mapTo brings its corner into the
    // window's coordinates before the comparison.
    const QRect control(focused->mapTo(window.get(), QPoint(0, 0)), focused->size());
    EXPECT_TRUE(Ring()->geometry().contains(control));
    // Together with the line before, this demands a frame larger than the control: a ring of
    // exactly the control's size would contain it but also be contained by it.
    EXPECT_FALSE(control.contains(Ring()->geometry()));
    ClickPlot();
    QApplication::processEvents();
    EXPECT_FALSE(Ring()->isVisible());
}

TEST_F(Keyboard, AScreenReaderHearsTheFormulaAndWhereAStands) {
    EXPECT_EQ(AccessibleText(window->E1, QAccessible::Name), "Formel Y =");
    EXPECT_EQ(AccessibleText(window->TB1, QAccessible::Name), "Punkt A: x = 0");
    window->TB1->SetPosition(25);
    // Position 25 at fifty to the unit is 0,5, with the German decimal comma. The name has to
    // follow SetPosition at once, as nothing is awaited in between.
    EXPECT_EQ(AccessibleText(window->TB1, QAccessible::Name), "Punkt A: x = 0,5");
    EXPECT_EQ(AccessibleText(window->D2, QAccessible::Name), "Simulation");
}

TEST_F(Keyboard, EveryControlTabReachesHasANameAndADescription) {
    QWidget* start = window->TB1;
    start->setFocus(Qt::TabFocusReason);
    QWidget* control = start;
    // The bound of 40 Tabs turns a chain that never returns to the slider into a failure instead
    // of an endless loop.
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_FALSE(AccessibleText(control, QAccessible::Name).trimmed().isEmpty());
        EXPECT_FALSE(AccessibleText(control, QAccessible::Description).trimmed().isEmpty());
        // For a spin edit, control is the box and not the line edit inside it, so Tab is sent to
        // the widget whose texts were just read.
        QTest::keyClick(control, Qt::Key_Tab);
        control = QApplication::focusWidget();
        // A spin edit's line edit speaks for its box.
        if (qobject_cast<QLineEdit*>(control) != nullptr && control->parentWidget() != nullptr &&
            control != window->E1)
            control = control->parentWidget();
        if (control == start) return;
    }
    ADD_FAILURE() << "Tab does not come back to TB1";
}

} // namespace
