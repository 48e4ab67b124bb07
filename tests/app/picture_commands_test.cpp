// The plot out of the window: the picture as a file, on the clipboard and on paper, and the
// value table, from the Extras menu of the real window.
#include "extras_menu.h"
#include "modal_dialogs.h"
#include "pass/value_table.h"
#include "picture_commands.h"
#include "slow_formula.h"
#include "table_export.h"
#include "window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Runs the commands on the fixture's window and gives each test a folder of its own for the files
// they write.
class PictureCommands : public WindowTest {
  protected:
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // The object belongs to the window, so the reference must not be used after `window.reset()`.
    TPictureCommands& Commands() const { return *window->PictureCommands; }

    // A table that takes minutes: the slowest kind of formula at a small step.
    void StartLongTable(const QString& fileName) {
        window->E1->setText(QString::fromStdString(SlowFormula(254)));
        Commands().SaveValueTableAs(fileName, 0.001);
        // The field is changed right after the start, so the window has a quick formula to draw
        // while the table is still busy with the slow one.
        window->E1->setText(QStringLiteral("X^2"));
    }

    // Null while no progress dialog exists, which is also how a test sees that it has gone.
    QProgressDialog* Progress() const { return window->findChild<QProgressDialog*>(); }

    // Deletes the directory and its files when the fixture is destroyed, so the tests do no
    // clean-up.
    QTemporaryDir folder;
};

TEST_F(PictureCommands, StandInTheExtrasMenuWithTheirShortcuts) {
    const struct {
        const char* label;
        QKeySequence shortcut;
    } commands[] = {{"Bild speichern…", QKeySequence(Qt::CTRL | Qt::Key_S)},
                    {"Bild kopieren", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                    {"Drucken…", QKeySequence(Qt::CTRL | Qt::Key_P)},
                    {"Wertetabelle speichern…", QKeySequence()}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.label);
        const QAction* action = window->ExtrasMenu->Action(QString::fromUtf8(command.label));
        // Ends the test if the label is not found, before the pointer is used. The table command
        // is expected to have an empty key sequence, that is, no shortcut.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), command.shortcut);
    }
}

TEST_F(PictureCommands, SaveThePictureOnTheScreen) {
    // `SavePictureAs` returns an empty text on success and a message on failure. With 0 as the
    // last argument the file matches the screen's bitmap pixel for pixel; with 4 each side is four
    // times as long.
    ASSERT_EQ(Commands().SavePictureAs(Path("plot.png"), TPictureFormat::Png, 0), QString());
    // `QImage` comparison also compares the pixel format, and a PNG may be read back in another
    // one, hence the conversion.
    EXPECT_EQ(QImage(Path("plot.png")).convertToFormat(QImage::Format_RGB32),
              window->OffscreenBitmap);
    ASSERT_EQ(Commands().SavePictureAs(Path("plot4.png"), TPictureFormat::Png, 4), QString());
    EXPECT_EQ(QImage(Path("plot4.png")).size(), window->OffscreenBitmap.size() * 4);
    for (const auto& [name, format] :
         {std::pair{"plot.svg", TPictureFormat::Svg}, std::pair{"plot.pdf", TPictureFormat::Pdf}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Commands().SavePictureAs(Path(name), format, 1), QString());
        EXPECT_GT(QFile(Path(name)).size(), 1000);
    }
    // A folder that does not exist must come back as a message.
    EXPECT_FALSE(
        Commands().SavePictureAs(Path("no/folder/plot.png"), TPictureFormat::Png, 0).isEmpty());
}

TEST_F(PictureCommands, CopyThePictureAsImageAndAsSvg) {
    Commands().CopyPicture();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32),
              window->OffscreenBitmap);
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
}

TEST_F(PictureCommands, PrintThePlotOnOnePage) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("printed.pdf"));
    PrintPicture(window->ShownPicture, printer);
    QFile file(Path("printed.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    // The character after "/Page" is part of each pattern, so that the "/Type /Pages" node of the
    // page tree is not counted as a page.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              1);
}

TEST_F(PictureCommands, SaveTheValueTableAwayFromTheWindow) {
    // The spy is connected before the command starts. `wait()` counts only signals that arrive
    // while it runs, so the test also requires the table to be finished after the call has
    // returned, not within it.
    QSignalSpy saved(&Commands(), &TPictureCommands::TableSaved);
    Commands().SaveValueTableAs(Path("table.csv"), std::nullopt);
    ASSERT_TRUE(saved.wait(30000));
    EXPECT_EQ(saved.takeFirst().at(0).toString(), QString());
    QFile file(Path("table.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_TRUE(lines.front().startsWith("\xEF\xBB\xBFx;f(x);"));
    // Without a step there is one row for each pixel column. The newline after the last row makes
    // `split` return one more, empty element: 1 + 826 + 1 = 828 at the design width.
    EXPECT_EQ(lines.size(), 1 + window->OffscreenBitmap.width() + 1) << "header, rows, end";

    Commands().SaveValueTableAs(Path("stepped.csv"), 1.0);
    ASSERT_TRUE(saved.wait(30000));
    QFile stepped(Path("stepped.csv"));
    ASSERT_TRUE(stepped.open(QIODevice::ReadOnly));
    // From -7.72 to 8.28 is 16 steps of 1, so 17 rows with both ends, and the header makes 18
    // newlines.
    EXPECT_EQ(stepped.readAll().count('\n'), 1 + 17) << "x from -7,72 to 8,28 in steps of 1";
}

// While a long table is made, the window draws what is typed, a progress bar offers to cancel
// it, and cancelling writes nothing.
TEST_F(PictureCommands, ALongTableGivesWayAndCanBeCancelled) {
    QSignalSpy saved(&Commands(), &TPictureCommands::TableSaved);
    StartLongTable(Path("long.csv"));
    // Asks for a new picture while the table is still being made.
    window->D1->click();
    AwaitPicture();

    // `QProgressDialog` shows itself only after a delay, so its existence alone is not enough; the
    // wait also handles events, without which it would not appear.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Progress() != nullptr && Progress()->isVisible(); }, 5000));
    auto* cancel = Progress()->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Abbrechen"));
    cancel->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Progress() == nullptr; }, 5000));
    // Lets events run a little longer, so that a late signal or file would still be noticed.
    QTest::qWait(50);
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_FALSE(QFile::exists(Path("long.csv")));
}

// Closing the window during a table ends the table at once, and the file is left alone.
TEST_F(PictureCommands, ClosingTheWindowCancelsATable) {
    QFile existing(Path("kept.csv"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();
    StartLongTable(Path("kept.csv"));
    // Gives the table time to get under way before the window is destroyed.
    QTest::qWait(100);
    window.reset();
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "kept");
}

// A step that would cut the table short or repeat one row a million times is refused as the
// command line refuses it, before a file is asked for and before anything is computed.
TEST_F(PictureCommands, AStepTheTableCannotBeMadeWholeWithIsRefusedFirst) {
    // The range of about 16 in steps of 1e-8 would need some 1.6 billion rows. A step of 1e-300 is
    // lost when added to an x such as -7.72, so x would stay the same; that case has its own
    // message. Only the beginnings are compared, as the rest depends on the range shown.
    const struct {
        const char* step;
        double value;
        const char* says;
    } cases[] = {
        {"0,00000001", 1e-8, "Die Schrittweite 1e-08 ergibt mehr als 1000000 Zeilen von x = "},
        {"1e-300", 1e-300, "Die Schrittweite 1e-300 ist zu klein, um x von x = "},
    };
    QAction* command = window->ExtrasMenu->Action(QStringLiteral("Wertetabelle speichern…"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const QString refusal =
            QString::fromStdString(ValueTableFault(window->PassInputs(), c.value));
        EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(c.says))) << refusal.toStdString();
        // The first answer types the step, the second closes the refusal. A file dialog in between
        // would add its title to `seen` and fail the comparison below.
        const QStringList seen = AnswerDialogs([&] { command->trigger(); },
                                               {TypeText(QString::fromLatin1(c.step)), Dismiss});
        EXPECT_EQ(seen, QStringList({QStringLiteral("Wertetabelle speichern"), refusal}));
        // No export object under the window means that no table was started.
        EXPECT_EQ(window->findChild<TTableExport*>(), nullptr);
    }
}

} // namespace
