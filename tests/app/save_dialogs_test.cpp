// The save commands of the Extras menu, driven through their dialogs: a name typed without its
// extension gets it before anything is asked, and the question before replacing a file names
// the file that will be written.
#include "extras_menu.h"
#include "modal_dialogs.h"
#include "window_fixture.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Runs menu commands whose modal dialogs are answered from a prepared list, and checks both what
// the dialogs showed and what ends up on disk. Each command goes three times to the same path:
// with no file there, with a file the user refuses to replace, and with one the user agrees to
// replace. The order matters, since each round starts from the file the round before left.
class SaveDialogs : public WindowTest {
  protected:
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QStringList Run(const char* command, std::vector<TDialogAnswer> answers) const {
        QAction* action = window->ExtrasMenu->Action(QString::fromUtf8(command));
        EXPECT_NE(action, nullptr) << command;
        return AnswerDialogs([&] { action->trigger(); }, answers);
    }

    // A file that cannot be opened reads as empty.
    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(SaveDialogs, ANameWithoutItsExtensionIsAskedAboutTheFileItReplaces) {
    const struct {
        const char* command;
        const char* title;
        std::vector<TDialogAnswer> before; // the dialogs before the one for the name
        const char* typed;
        const char* written;
    } cases[] = {
        {"Bild speichern…", "Bild speichern", {}, "bild", "bild.png"},
        {"Wertetabelle speichern…",
         "Wertetabelle speichern",
         {TypeText(QString())},
         "werte",
         "werte.csv"},
        {"Lektion speichern…", "Lektion speichern", {}, "parabel", "parabel.vellorind"},
    };
    const QByteArray old = "das alte";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const QString title = QString::fromUtf8(c.title);
        const QString written = Path(c.written);
        const QString question =
            QStringLiteral("Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?")
                .arg(QString::fromLatin1(c.written));
        // Copies the leading dialogs for each round, then adds the typed name and, where a
        // question is expected, the button that answers it.
        const auto answers = [&](std::vector<TDialogAnswer> last) {
            std::vector<TDialogAnswer> all = c.before;
            all.push_back(TypeFileName(Path(c.typed)));
            all.insert(all.end(), last.begin(), last.end());
            return all;
        };
        // One title for each dialog up to the name: the value table has one before it, so its
        // title is expected twice.
        const QStringList asked(c.before.size() + 1, title);

        // Nothing there yet: no question.
        EXPECT_EQ(Run(c.command, answers({})), asked);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(written); }, 30000));

        // Known bytes take the place of the saved file, so that a later write shows as a
        // difference.
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(old);
        file.close();
        EXPECT_EQ(Run(c.command, answers({Click(QStringLiteral("Abbrechen"))})),
                  asked + QStringList{question});
        // The file may be written after the dialogs have closed, so a wrong write gets time to
        // show.
        QTest::qWait(50);
        EXPECT_EQ(Contents(written), old) << "kept when the user declines";

        EXPECT_EQ(Run(c.command, answers({Click(QStringLiteral("Ersetzen"))})),
                  asked + QStringList{question});
        EXPECT_TRUE(QTest::qWaitFor([&] { return Contents(written) != old; }, 30000));
        EXPECT_FALSE(QFile::exists(Path(c.typed))) << "nothing under the name as typed";
    }
}

} // namespace
