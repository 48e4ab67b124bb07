// The window in English: its own captions, those of the configuration script, the menu and the
// plot's readouts, with decimal points; a change of language while it runs, and the menu that
// makes and remembers it.
#include "extras_menu.h"
#include "panel.h"
#include "settings.h"
#include "track_bar.h"
#include "window/translator.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {

// Picks the text steps out of the shown picture in drawing order; get_if gives null for a step of
// another kind, which is passed over. It reads ShownPicture as it stands, so a change must be
// followed by AwaitPicture before the texts are looked at.
std::vector<QString> PlotTexts(const TFInter& window) {
    std::vector<QString> texts;
    for (const TDrawStep& step : window.ShownPicture.Steps)
        if (const auto* text = std::get_if<TText>(&step))
            texts.push_back(QString::fromStdString(text->Text));
    return texts;
}

// The whole readout has to match, not a part of it: "1.62" alone does not find "Tangent slope =
// 1.62". This way the caption, the number and its decimal sign are checked in one go.
bool Writes(const TFInter& window, const char* text) {
    const std::vector<QString> texts = PlotTexts(window);
    return std::find(texts.begin(), texts.end(), QString::fromUtf8(text)) != texts.end();
}

// A caption of each kind, in the language it is expected in.
struct TCaptions {
    const char* Draw;
    const char* PointA;
    const char* Results;
    const char* Description;
    const char* FirstLine;
    const char* Circle;
    const char* About;
};

// The initializers go by position, in the order of TCaptions. As the fields share one type, two
// swapped entries would still compile and show up only as failing captions.
const TCaptions German = {
    "Darstellung",    "Punkt A: x =",  "Ergebnisse", "Beschreibung", "Vellorind einer Funktion",
    "Krümmungskreis", "Über Vellorind"};
const TCaptions English = {"Draw",
                           "Point A: x =",
                           "Results",
                           "Description",
                           "Vellorind of a function",
                           "Osculating circle",
                           "About Vellorind"};

void ExpectCaptions(const TFInter& window, const TCaptions& captions) {
    EXPECT_EQ(window.D1->text(), QString::fromUtf8(captions.Draw));
    EXPECT_EQ(window.L2->text(), QString::fromUtf8(captions.PointA));
    EXPECT_EQ(window.CB3->text(), QString::fromUtf8(captions.Results));
    EXPECT_EQ(window.P16->Caption(), QString::fromUtf8(captions.Description));
    EXPECT_EQ(window.M2->document()->firstBlock().text(), QString::fromUtf8(captions.FirstLine));
    EXPECT_NE(window.ExtrasMenu->Action(QString::fromUtf8(captions.Circle)), nullptr);
    EXPECT_NE(window.ExtrasMenu->Action(QString::fromUtf8(captions.About)), nullptr);
    // The formula language is no language of the window.
    EXPECT_EQ(window.L4->text(), "Y =");
}

// A of X*X at x = 0.8, with the results shown.
void ShowResultsAtPoint8(TFInter& window) {
    // click() toggles the box, so the results must be hidden before the call; a second call on the
    // same window would hide them again.
    window.E1->setText("X*X");
    window.CB3->click();
    window.TB1->SetPosition(40);
    AwaitPicture(window);
}

class EnglishWindow : public WindowTest {
  protected:
    // The language is set before the base class builds the window, so its captions are made in
    // English from the start and not by a later change. LanguageSwitch covers the other way.
    void SetUp() override {
        ASSERT_TRUE(UseLanguage(TLanguage::English));
        WindowTest::SetUp();
    }
    // The language outlives the window and the test, and tests such as LanguageSwitch expect to
    // start in German.
    void TearDown() override { UseLanguage(TLanguage::German); }
};

TEST_F(EnglishWindow, ShowsCaptionsAndReadoutsInEnglishWithDecimalPoints) {
    ExpectCaptions(*window, English);
    EXPECT_EQ(window->windowTitle(), "Vellorind");
    ShowResultsAtPoint8(*window);
    EXPECT_EQ(window->L7->text(), "0.8");
    // The exact slope of X*X at 0.8 would be 1.6; 1.62 is the slope of the secant from 0.8 to
    // 0.82, (0.6724 - 0.64) / 0.02.
    EXPECT_TRUE(Writes(*window, "Tangent slope = 1.62"));
    EXPECT_EQ(window->E1->text(), "X*X");
}

class LanguageSwitch : public WindowTest {
  protected:
    void TearDown() override { UseLanguage(TLanguage::German); }

    void Switch(TLanguage language) {
        ASSERT_TRUE(UseLanguage(language));
        QApplication::processEvents(); // the window hears of the change through an event
        // Waiting comes after the events: before them the window has not yet asked for a pass in
        // the new language, and the old picture would pass for the awaited one.
        AwaitPicture();
    }
};

TEST_F(LanguageSwitch, RetranslatesTheRunningWindowAndKeepsWhatTheUserSet) {
    ShowResultsAtPoint8(*window);
    // Kept for the comparison at the end: after the way to English and back the picture must be
    // the same pixel for pixel.
    const QImage german = window->OffscreenBitmap;
    EXPECT_EQ(window->L7->text(), "0,8");
    EXPECT_TRUE(Writes(*window, "Anstieg der Tangente = 1,62"));

    Switch(TLanguage::English);
    ExpectCaptions(*window, English);
    EXPECT_EQ(window->L7->text(), "0.8");
    EXPECT_TRUE(Writes(*window, "Tangent slope = 1.62"));
    EXPECT_EQ(window->E1->text(), "X*X");
    EXPECT_EQ(window->TB1->Position(), 40);
    EXPECT_TRUE(window->CB3->isChecked());

    Switch(TLanguage::German);
    ExpectCaptions(*window, German);
    EXPECT_EQ(window->L7->text(), "0,8");
    EXPECT_EQ(window->OffscreenBitmap, german);
}

TEST_F(LanguageSwitch, TheAnimationButtonSaysStopInEitherLanguage) {
    window->D2->click();
    EXPECT_EQ(window->D2->text(), "Stopp");
    // The switch comes while the animation runs, so the new caption has to follow the button's
    // state as well as the language and not fall back to "Simulation".
    Switch(TLanguage::English);
    EXPECT_EQ(window->D2->text(), "Stop");
    window->D2->click();
    EXPECT_EQ(window->D2->text(), "Simulation");
}

class LanguageMenu : public LanguageSwitch {
  protected:
    void TearDown() override {
        // Choosing an item writes the settings, which outlast the test; without this a later run
        // would not find German as the saved language.
        SaveLanguage(TLanguage::German);
        LanguageSwitch::TearDown();
    }

    // Gives null both when the menu is missing and when no item bears exactly this text. The menu
    // is searched anew at each call, so no pointer is held across a change of language.
    QAction* Item(const char* name) const {
        const auto* menu = window->findChild<QMenu*>(QStringLiteral("LanguageMenu"));
        if (menu == nullptr) return nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == QString::fromUtf8(name)) return action;
        return nullptr;
    }

    void Choose(const char* name) {
        Item(name)->trigger();
        QApplication::processEvents();
        AwaitPicture();
    }
};

TEST_F(LanguageMenu, SwitchesAtOnceAndRemembersTheChoice) {
    // Choose and the checks below use Item's result without a test for null, so the test ends here
    // if either item is missing.
    ASSERT_TRUE(Item("Deutsch") && Item("English"));
    EXPECT_EQ(SavedLanguage(), TLanguage::German) << "the first start is in German";
    EXPECT_TRUE(Item("Deutsch")->isChecked());
    EXPECT_FALSE(Item("English")->isChecked());

    Choose("English");
    EXPECT_EQ(CurrentLanguage(), TLanguage::English);
    EXPECT_EQ(VellorindSettings().value("language"), "en");
    EXPECT_EQ(SavedLanguage(), TLanguage::English);
    EXPECT_TRUE(Item("English")->isChecked());
    EXPECT_FALSE(Item("Deutsch")->isChecked());
    ExpectCaptions(*window, English);
    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("LanguageMenu"))->title(),
              "Sprache / Language");

    Choose("Deutsch");
    EXPECT_EQ(SavedLanguage(), TLanguage::German);
    ExpectCaptions(*window, German);
}

// The buttons of the dialog that "Bild speichern…" (Ctrl+S) opens, read once it is open and
// then dismissed; nothing if no file dialog opens within a few seconds.
QStringList SaveDialogButtons(TFInter& window) {
    // The shortcut needs the window to be active. The modal dialog then holds up keyClick until it
    // is closed, so the timer has to be running beforehand: its callback reads and dismisses the
    // dialog from within that wait.
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QStringList texts;
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            // At 10 ms a tick, 500 polls are about five seconds; after that the list stays empty
            // and the caller's comparison fails.
            if (++polls > 500) poll.stop();
            return;
        }
        poll.stop();
        // Button texts carry '&' before their shortcut letter, which is removed so that "&Save"
        // compares as "Save".
        for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
            texts << button->text().remove(QLatin1Char('&'));
        dialog->reject();
    });
    poll.start(10);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    // The order of the buttons depends on the platform's style; sorted, the list can be compared
    // with one written in alphabetical order.
    texts.sort();
    return texts;
}

TEST_F(LanguageSwitch, QtsOwnDialogsSpeakTheWindowsLanguage) {
    Switch(TLanguage::English);
    EXPECT_EQ(SaveDialogButtons(*window), QStringList({"Cancel", "Save"}));
    Switch(TLanguage::German);
    EXPECT_EQ(SaveDialogButtons(*window), QStringList({"Abbrechen", "Speichern"}));
}

} // namespace
