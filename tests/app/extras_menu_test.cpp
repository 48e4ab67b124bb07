// The Extras menu on the real window: its switches redraw and are remembered between runs,
// its shortcuts work wherever the focus is, and its button covers nothing of the title bar.
#include "extras_menu.h"
#include "fifo_guard.h"
#include "paint_box.h"
#include "panel.h"
#include "qtgraph/picture_painting.h"
#include "settings.h"
#include "speed_button.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>

namespace {

// The extras are kept in the settings and would reach the next test, so every test starts and ends
// with them switched off. TearDown uses the window, so a test that destroys it must build a new
// one.
class ExtrasMenu : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->ExtrasMenu->SetExtras({});
        // Tests compare pictures, so the one without extras must be finished before they start.
        AwaitPicture();
    }
    void TearDown() override { window->ExtrasMenu->SetExtras({}); }

    // Finds an entry by its visible text. An unknown label is recorded as a failure but still
    // returns null, which the callers dereference, so labels must match the menu exactly.
    QAction* Item(const char* label) const {
        QAction* action = window->ExtrasMenu->Action(QString::fromUtf8(label));
        EXPECT_NE(action, nullptr) << label;
        return action;
    }
};

TEST_F(ExtrasMenu, EachSwitchRedrawsWithItsExtra) {
    // QImage shares its pixels until one side is written to, so this copy keeps the plain picture
    // while the window paints on.
    const QImage designed = window->OffscreenBitmap;
    const struct {
        const char* label;
        // A pointer to member lets one loop check each switch against its own flag.
        bool TExtras::*flag;
    } items[] = {{"Krümmungskreis", &TExtras::OsculatingCircle},
                 {"Normale", &TExtras::Normal},
                 {"Wendepunkte und Scheitel", &TExtras::CurvaturePoints},
                 {"Präsentation (Beamer)", &TExtras::Presentation}};
    for (const auto& item : items) {
        SCOPED_TRACE(item.label);
        EXPECT_EQ(PassesDuring([&] { Item(item.label)->trigger(); }), 1);
        EXPECT_TRUE(window->ExtrasMenu->Extras().*item.flag);
        AwaitPicture();
        EXPECT_NE(window->OffscreenBitmap, designed);
        // Triggering again switches the extra off. The picture must return pixel for pixel, so
        // each round starts from the plain one and shows its own extra alone.
        Item(item.label)->trigger();
        AwaitPicture();
        EXPECT_EQ(window->OffscreenBitmap, designed);
    }
}

TEST_F(ExtrasMenu, ShortcutsWorkWhileTheFormulaBoxHasTheFocus) {
    window->activateWindow();
    window->E1->setFocus();
    // Lets the activation and the change of focus take effect before the key is sent.
    QApplication::processEvents();
    QTest::keyClick(window->E1, Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(window->ExtrasMenu->Extras().OsculatingCircle);
    EXPECT_EQ(Item("Krümmungskreis")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
    EXPECT_EQ(window->E1->text(), "X*SIN(X+1)") << "the key reached the menu, not the text";
}

// The projector's plot is painted, wider and larger, in the plot area of the design.
TEST_F(ExtrasMenu, PresentationPaintsThePlotWithoutMovingTheWindowsLayout) {
    const QRect plot = window->PaintBox1->geometry();
    QTest::keyClick(window.get(), Qt::Key_5, Qt::ControlModifier);
    AwaitPicture();
    EXPECT_TRUE(window->ExtrasMenu->Extras().Presentation);
    EXPECT_TRUE(window->ShownPicture.PainterOnly);
    // Painting the shown picture once more must give the very image on the window.
    EXPECT_EQ(window->OffscreenBitmap, PictureImage(window->ShownPicture));
    EXPECT_EQ(window->PaintBox1->geometry(), plot);
}

TEST_F(ExtrasMenu, SwitchesSurviveARestartAndTheDefaultsSwitchAllOff) {
    Item("Normale")->trigger();
    Item("Wendepunkte und Scheitel")->trigger();
    // The old window goes first: a plain assignment would build the new one while the old still
    // exists. With none left, the choices can only come from the settings.
    window.reset();
    window = std::make_unique<TFInter>();
    window->show();
    AwaitPicture();
    const TExtras remembered = window->ExtrasMenu->Extras();
    EXPECT_TRUE(remembered.Normal);
    EXPECT_TRUE(remembered.CurvaturePoints);
    EXPECT_FALSE(remembered.OsculatingCircle);
    EXPECT_TRUE(Item("Normale")->isChecked());

    Item("Standard wiederherstellen")->trigger();
    EXPECT_EQ(window->ExtrasMenu->Extras(), TExtras{});
    EXPECT_FALSE(Item("Normale")->isChecked());
}

TEST_F(ExtrasMenu, TheButtonCoversNothingOfTheTitleBar) {
    // The normal size must come first, as nothing in the loop restores the window.
    for (const bool maximized : {false, true}) {
        SCOPED_TRACE(maximized);
        if (maximized) window->showMaximized();
        QApplication::processEvents();
        const QRect button = window->ExtrasMenu->Button()->geometry();
        EXPECT_TRUE(window->P14->rect().contains(button));
        // geometry() is relative to the parent, so the comparison needs the buttons to share one.
        for (const TSpeedButton* speed : {window->SpeedButton1, window->S16, window->S10})
            EXPECT_FALSE(button.intersects(speed->geometry()));
        EXPECT_EQ(window->SpeedButton1->geometry(), QRect(929, 2, 24, 24));
    }
}

// Where the settings cannot be written (their folder's place is taken by a file), the menu
// says so once; the switches still work for this run.
TEST_F(ExtrasMenu, SaysOnceWhenChoicesCannotBeKept) {
    const QString notKept = QStringLiteral("Einstellungen können nicht gespeichert werden");
    // Not there before the failed save, so finding it later is due to that save.
    EXPECT_EQ(window->ExtrasMenu->Action(notKept), nullptr);
    QTemporaryDir blocked;
    QFile taken(blocked.filePath(QStringLiteral("Vellorind")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    // The settings file lies at <base>/Vellorind/Vellorind.conf.
    const QString kept = QFileInfo(VellorindSettings().fileName()).dir().absolutePath();
    // Going up twice leads from the file to its folder and on to the base: /a/b/c.conf gives /a/b,
    // then /a. That is the path to put back.
    const QString base = QFileInfo(kept).absolutePath();
    // setPath acts on the whole process, for QSettings objects made afterwards. It is put back
    // before the checks, so a failed ASSERT cannot leave other tests with this path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocked.path());
    window->ExtrasMenu->SetExtras({.Normal = true});
    // The second failed save shows that the notice is not added twice.
    window->ExtrasMenu->SetExtras({});
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, base);
    const QList<QAction*> items = window->ExtrasMenu->Menu()->actions();
    EXPECT_EQ(std::ranges::count_if(items, [&](QAction* a) { return a->text() == notKept; }), 1);
    ASSERT_NE(window->ExtrasMenu->Action(notKept), nullptr);
    EXPECT_FALSE(window->ExtrasMenu->Action(notKept)->isEnabled());
}

// A settings file that is a FIFO would hold the program before its window shows: it is not
// read, and the menu says from the start that choices are not kept.
TEST_F(ExtrasMenu, ASettingsFileThatIsAPipeIsNotRead) {
    QTemporaryDir fifoFolder;
    ASSERT_TRUE(QDir(fifoFolder.path()).mkdir(QStringLiteral("Vellorind")));
    const QString kept = QFileInfo(VellorindSettings().fileName()).dir().absolutePath();
    const QString base = QFileInfo(kept).absolutePath();
    // Opening a FIFO for reading blocks until someone opens it for writing, which is how a
    // careless read would hang here.
    const TFifoGuard fifo(
        QFile::encodeName(fifoFolder.filePath(QStringLiteral("Vellorind/Vellorind.conf")))
            .toStdString());
    // Checked before the path is changed, so leaving early needs nothing put back.
    ASSERT_TRUE(fifo.Made());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, fifoFolder.path());
    // Results are only gathered while the path points at the FIFO; the checks follow once it is
    // back.
    const bool refused = SettingsAreRefused();
    const QVariant language = VellorindSettings().value(QStringLiteral("language"));
    const bool saved = SaveLanguage(TLanguage::English);
    QWidget host;
    // Declared after its parent and so destroyed before it; otherwise the host would delete an
    // object on the stack.
    QWidget titleBar(&host);
    // A menu of its own, built while the settings are refused: the notice must come from
    // construction alone, with no choice made.
    const TExtrasMenu menu(&host, &titleBar);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, base);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(language.isValid());
    EXPECT_FALSE(saved);
    EXPECT_NE(menu.Action(QStringLiteral("Einstellungen können nicht gespeichert werden")),
              nullptr);
    EXPECT_FALSE(fifo.Rescued()) << "the settings waited for a writer";
    // With the path back, the answer changes too, so the refusal is not remembered from the
    // earlier call.
    EXPECT_FALSE(SettingsAreRefused());
}

} // namespace
