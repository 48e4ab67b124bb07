// Tab on the real window: it walks the controls the user can see, top to bottom, whatever the
// configuration script and resizes cut off, and what is typed lands in a control in sight.
#include "panel.h"
#include "spin_edit.h"
#include "track_bar.h"
#include "window_fixture.h"
#include "window_script_target.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The control a focused widget belongs to: the child of a panel that holds it (the line edit
// of a spin edit belongs to the spin edit).
QWidget* Control(QWidget* widget) {
    while (widget != nullptr && qobject_cast<TPanel*>(widget->parentWidget()) == nullptr)
        widget = widget->parentWidget();
    return widget;
}

std::string Name(const QWidget* widget) {
    return widget == nullptr ? "(none)" : widget->objectName().toStdString();
}

// A control is in sight when the window and every panel above it show its whole height and
// its middle (CB4 reaches two pixels past the control column).
testing::AssertionResult InSight(const QWidget* control) {
    if (control == nullptr) return testing::AssertionFailure() << "no control has the focus";
    const QRect rect = control->rect();
    for (const QWidget* holder = control->parentWidget(); holder != nullptr;
         holder = holder->parentWidget()) {
        const QRect inHolder(control->mapTo(holder, rect.topLeft()), rect.size());
        const QRect shown = holder->rect();
        if (inHolder.top() < shown.top() || inHolder.bottom() > shown.bottom() ||
            !shown.contains(inHolder.center())) {
            return testing::AssertionFailure()
                   << Name(control) << " is cut off by " << Name(holder);
        }
    }
    return testing::AssertionSuccess();
}

class FocusOrder : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A fresh window, as the user meets it after start.
    void Restart() {
        window.reset();
        SetUp();
    }

    static QWidget* Focused() { return QApplication::focusWidget(); }

    // The controls Tab reaches from TB1 until it comes back there, each checked in sight.
    std::vector<std::string> TabChain() const {
        window->TB1->setFocus(Qt::TabFocusReason);
        std::vector<std::string> chain{"TB1"};
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            QWidget* control = Control(Focused());
            if (control == window->TB1) return chain;
            EXPECT_TRUE(InSight(control)) << "after " << chain.back();
            chain.push_back(Name(control));
        }
        ADD_FAILURE() << "Tab does not come back to TB1";
        return chain;
    }

    // Where the control named `name` starts in the window.
    QPoint TopLeft(const std::string& name) const {
        const auto* control = window->findChild<QWidget*>(QString::fromStdString(name));
        return control->mapTo(window.get(), QPoint(0, 0));
    }
};

void SetHeight(TFInter& window, const char* panel, int height) {
    TWindowScriptTarget(window).SetHeight(panel, height);
}

// The control column from its top, then the plot and the Extras menu.
const std::vector<std::string> DesignChain{"TB1", "E1",  "D1",  "Rx1", "rx2",       "D2",
                                           "CB1", "CB2", "CB3", "CB4", "PaintBox1", "ExtrasButton"};

TEST_F(FocusOrder, TabWalksTheShownControlsTopToBottom) {
    const std::vector<std::string> chain = TabChain();
    EXPECT_EQ(chain, DesignChain);
    // In the column, rows from the top and each row from the left.
    const auto column = std::find(chain.begin(), chain.end(), "PaintBox1");
    EXPECT_TRUE(
        std::is_sorted(chain.begin(), column, [this](const std::string& a, const std::string& b) {
            const QPoint p = TopLeft(a), q = TopLeft(b);
            return std::pair(p.y(), p.x()) < std::pair(q.y(), q.x());
        }));
}

// The slider that moves A, the first control of the column, has the focus after the start.
TEST_F(FocusOrder, TheSliderHasTheFocusAtTheStart) {
    EXPECT_EQ(Name(Control(Focused())), "TB1");
}

TEST_F(FocusOrder, TypingAfterTabNeverReachesACutOffEdit) {
    const std::vector<QLineEdit*> cutOff{window->E2, window->E3, window->E4};
    std::vector<std::string> texts;
    for (const QLineEdit* edit : cutOff)
        texts.push_back(edit->text().toStdString());
    window->E1->setFocus(Qt::TabFocusReason);
    for (std::size_t step = 0; step <= DesignChain.size(); ++step) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QTest::keyClicks(Focused(), "7");
    }
    for (std::size_t i = 0; i < cutOff.size(); ++i)
        EXPECT_EQ(cutOff[i]->text().toStdString(), texts[i]) << Name(cutOff[i]);
}

TEST_F(FocusOrder, AKeyForAControlJustCutOffGoesNowhere) {
    SetHeight(*window, "P25", 51);
    QApplication::processEvents();
    window->E2->setFocus(Qt::TabFocusReason);
    const QString before = window->E2->text();
    SetHeight(*window, "P25", 27);
    // Through the window, which picks the key's receiver as it does for the user's keys.
    QTest::keyClick(window->windowHandle(), Qt::Key_7);
    EXPECT_EQ(window->E2->text().toStdString(), before.toStdString());
    EXPECT_TRUE(InSight(Control(Focused())));
}

// What the configuration script or the user does to the window, and the chain from E1 after.
struct TLayoutCase {
    const char* Change;
    std::function<void(TFInter&)> Apply;
    std::vector<std::string> Chain;
};

TEST_F(FocusOrder, TheChainFollowsWhatPanelsAndResizesCutOff) {
    const std::vector<TLayoutCase> cases{
        {"text rows cut E2 off at its bottom", [](TFInter& w) { SetHeight(w, "P25", 50); },
         DesignChain},
        {"text rows show E2",
         [](TFInter& w) { SetHeight(w, "P25", 51); },
         {"TB1", "E1", "E2", "D1", "Rx1", "rx2", "D2", "CB1", "CB2", "CB3", "CB4", "PaintBox1",
          "ExtrasButton"}},
        {"text rows show E2 to E4",
         [](TFInter& w) { SetHeight(w, "P25", 99); },
         {"TB1", "E1", "E2", "E3", "E4", "D1", "Rx1", "rx2", "D2", "CB1", "CB2", "CB3", "CB4",
          "PaintBox1", "ExtrasButton"}},
        {"the second slider shown",
         [](TFInter& w) { TWindowScriptTarget(w).SetShown("P24", true); },
         {"TB1", "TB2", "E1", "D1", "Rx1", "rx2", "D2", "CB1", "CB2", "CB3", "CB4", "PaintBox1",
          "ExtrasButton"}},
        {"check boxes cut after CB2",
         [](TFInter& w) { SetHeight(w, "P19", 38); },
         {"TB1", "E1", "D1", "Rx1", "rx2", "D2", "CB1", "CB2", "PaintBox1", "ExtrasButton"}},
        {"a window too low for CB2",
         [](TFInter& w) { w.resize(TFInter::DesignWidth, 250); },
         {"TB1", "E1", "D1", "Rx1", "rx2", "D2", "CB1", "PaintBox1", "ExtrasButton"}},
        {"a window made low and then tall again",
         [](TFInter& w) {
             w.resize(TFInter::DesignWidth, 250);
             QApplication::processEvents();
             w.resize(TFInter::DesignWidth, TFInter::DesignHeight);
         },
         DesignChain},
    };
    for (const TLayoutCase& change : cases) {
        SCOPED_TRACE(change.Change);
        Restart();
        // No events in between: the first Tab must already see the new layout.
        change.Apply(*window);
        EXPECT_EQ(TabChain(), change.Chain);
    }
}

TEST_F(FocusOrder, TheFocusLeavesAControlAResizeCutsOff) {
    window->CB4->setFocus(Qt::TabFocusReason);
    window->resize(TFInter::DesignWidth, 250);
    QApplication::processEvents();
    ASSERT_NE(Focused(), nullptr);
    EXPECT_TRUE(InSight(Control(Focused())));
}

} // namespace
