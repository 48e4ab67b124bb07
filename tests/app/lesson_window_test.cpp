// Lessons in the real window and without it: opening one shows its first step and names it in
// the title bar, the keys step through it, the window's state goes into a file and comes back,
// a bad file changes nothing, and --render draws a step.
#include "command_line/command_line.h"
#include "extras_menu.h"
#include "fifo_guard.h"
#include "lesson/lesson_file.h"
#include "lesson_commands.h"
#include "lesson_samples.h"
#include "modal_dialogs.h"
#include "paint_box.h"
#include "panel.h"
#include "spin_edit.h"
#include "track_bar.h"
#include "window/render_command.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <functional>
#include <sstream>
#include <string>
#include <variant>

namespace {

using TAction = TCommandLine::TAction;

// Two steps that differ from each other in every member, the second from the window's start
// as well.
TLesson TwoSteps() {
    // Members not named here keep their defaults, which the render test below relies on when it
    // describes this step by command line options.
    TLessonStep first{.Formula = "X^2", .TrackPos1 = 25, .TangentShown = true, .Delay = 7};
    TLessonStep second = EveryMemberChanged();
    // Set by hand because the first step already departs from the defaults here: it shows the
    // tangent and has a delay of 7, so the second hides the tangent and takes 12.
    second.TangentShown = false;
    second.Delay = 12;
    second.StepWidth = 3;
    return {"Probe", {first, second}};
}

// The tests write lesson files into a folder of their own, open them through the window, and judge
// the outcome by the title, the step read back from the window and the files' contents.
class LessonWindow : public WindowTest {
  protected:
    // A step shown by a test may leave extras switched on, so they go back to their default value
    // before the fixture ends.
    void TearDown() override { window->ExtrasMenu->SetExtras({}); }

    // Writes the bytes unchanged and replaces a file of the same name, which the test of unsaved
    // steps uses to restore its lesson. The file is closed when the function returns, so the path
    // can be opened at once. A failure is reported by EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    QString Write(const char* name, const std::string& text) const {
        const QString path = folder.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }

    // The title bar is the panel P14 inside the window, so its caption is read and not the
    // window's own title.
    QString Title() const { return window->P14->Caption(); }
    QAction* Command(const char* label) const {
        return window->ExtrasMenu->Action(QString::fromUtf8(label));
    }
    static std::string Contents(const QString& path) {
        QFile file(path);
        // A file that cannot be opened reads as empty text, so a comparison with the expected
        // contents fails.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    TLessonCommands& Lessons() const { return *window->LessonCommands; }

    // Each test has its own folder, removed with its files when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(LessonWindow, OpensAtTheFirstStepAndTheKeysStepThroughIt) {
    const TLesson lesson = TwoSteps();
    ASSERT_EQ(window->OpenLesson(Write("probe.vellorind", LessonText(lesson))), "");
    AwaitPicture();
    // The step is read back from the window's state, so this checks that each member arrived there
    // and not merely that the file was parsed.
    EXPECT_EQ(window->LessonStepShown(), lesson.Steps[0]);
    EXPECT_EQ(window->L7->text(), "0,5");
    EXPECT_EQ(Title(), "Vellorind – Probe (1/2)");

    QTest::mouseClick(window->PaintBox1, Qt::LeftButton, {}, QPoint(700, 100));
    QTest::keyClick(window->PaintBox1, Qt::Key_PageDown);
    AwaitPicture();
    EXPECT_EQ(window->LessonStepShown(), lesson.Steps[1]);
    EXPECT_EQ(Title(), "Vellorind – Probe (2/2)");
    EXPECT_TRUE(window->ShownPicture.PainterOnly) << "the step's presentation is on";
    QTest::keyClick(window->PaintBox1, Qt::Key_PageDown); // the last step stays
    // StepShown counts from 0 and the title from 1, so the second of two steps is 1 here and (2/2)
    // there.
    EXPECT_EQ(Lessons().StepShown(), 1);

    // Sent to the window with Alt, this is the shortcut for the previous step; Left without Alt on
    // the plot would move A instead.
    QTest::keyClick(window.get(), Qt::Key_Left, Qt::AltModifier);
    AwaitPicture();
    EXPECT_EQ(window->LessonStepShown(), lesson.Steps[0]);
    EXPECT_EQ(Title(), "Vellorind – Probe (1/2)");
}

TEST_F(LessonWindow, TheWindowsStepsGoIntoAFileAndComeBack) {
    const TLesson lesson = TwoSteps();
    for (const TLessonStep& step : lesson.Steps) {
        // AddStep records what the window shows at that moment, so the step has to be shown first.
        // The first call, with no lesson open, starts a new one.
        window->ShowLessonStep(step);
        Lessons().AddStep();
    }
    EXPECT_EQ(Title(), "Vellorind – Neue Lektion (2/2)");
    const QString path = folder.filePath(QStringLiteral("neu.vellorind"));
    // An empty string means success; otherwise the text says why the lesson was not saved.
    ASSERT_EQ(Lessons().SaveAs(path), "");
    EXPECT_EQ(Title(), "Vellorind – neu (2/2)") << "a new lesson takes the file's name";

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // ReadLesson returns either a lesson or something else that tells of a failure, so the kind is
    // asserted before std::get, which would throw on the wrong one.
    const TLessonReading read = ReadLesson(std::string_view(text.constData(), text.size()));
    ASSERT_TRUE(std::holds_alternative<TLesson>(read));
    EXPECT_EQ(std::get<TLesson>(read).Steps, lesson.Steps);
    EXPECT_EQ(std::get<TLesson>(read).Name, "neu");
}

struct TBadFile {
    const char* Case;
    std::string Text;
    const char* Says; // part of the message
};

TEST_F(LessonWindow, ABadFileSaysWhereAndLeavesTheWindowAsItWas) {
    const std::string header = "[Vellorind-Lektion]\nVersion=1\nName=X\n";
    const TBadFile cases[] = {
        {"no lesson", "Hallo\n", "„bad.vellorind“ kann nicht geöffnet werden: Zeile 1: "},
        {"newer version", "[Vellorind-Lektion]\nVersion=99\n", "Zeile 2: "},
        {"no formula", header + "[Schritt 1]\nA=3\n", "Formel"},
        {"A out of range", header + "[Schritt 1]\nFormel=X\nA=900\n", "Zeile 6: "},
        {"formula too long", header + "[Schritt 1]\nFormel=" + std::string(40000, 'X') + "\n",
         "Zeile 5: "},
    };
    // Taken before the first bad file and compared after each one, so a change left behind by any
    // of them shows up in its own case.
    const TLessonStep before = window->LessonStepShown();
    const QString title = Title();
    for (const TBadFile& c : cases) {
        SCOPED_TRACE(c.Case);
        const QString why = window->OpenLesson(Write("bad.vellorind", c.Text));
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.Says))) << why.toStdString();
        EXPECT_EQ(window->LessonStepShown(), before);
        EXPECT_EQ(Title(), title);
        EXPECT_FALSE(Lessons().IsOpen());
    }
    EXPECT_NE(window->OpenLesson(folder.filePath(QStringLiteral("missing.vellorind"))), "");
}

// A FIFO named as a lesson (on the command line, by Ctrl+O or from the recent list, which all
// open it so) is refused at once, without waiting for a writer.
TEST_F(LessonWindow, APipeIsRefusedWithoutWaiting) {
    const QString path = folder.filePath(QStringLiteral("f.vellorind"));
    // The guard keeps a blocked open from hanging the test. Rescued then tells whether it had to
    // step in, which separates a refusal at once from one that came after waiting.
    const TFifoGuard fifo(QFile::encodeName(path).toStdString());
    ASSERT_TRUE(fifo.Made());
    const QString why = window->OpenLesson(path);
    EXPECT_EQ(why, QStringLiteral("Die Lektion „f.vellorind“ kann nicht geöffnet werden: Das ist "
                                  "keine gewöhnliche Datei"));
    EXPECT_FALSE(fifo.Rescued()) << "the lesson waited for a writer";
    EXPECT_FALSE(Lessons().IsOpen());

    TRenderRequest request;
    request.File = folder.filePath(QStringLiteral("o.png")).toStdString();
    request.Lesson = path.toStdString();
    std::ostringstream err;
    // The same pipe without a window: the run ends with status 2 and prints the window's own
    // message after the program's name.
    EXPECT_EQ(RunRender({TAction::Render, {}, request}, err), 2);
    EXPECT_EQ(err.str(), "vellorind: " + why.toStdString() + "\n");
    EXPECT_FALSE(fifo.Rescued());
}

// The lesson's step drawn without a window is the picture the command line's own options draw,
// and what the command line names wins over the step.
TEST_F(LessonWindow, RenderDrawsAStepAndTheCommandLineWins) {
    const QString lesson = Write("probe.vellorind", LessonText(TwoSteps()));
    // Runs a whole command line: it puts --render and the target in front, parses, draws, expects
    // status 0 and loads the file. A picture that could not be loaded is a null image.
    const auto render = [&](std::vector<std::string> args, const char* name) {
        args.insert(args.begin(),
                    {"--render", folder.filePath(QString::fromUtf8(name)).toStdString()});
        const TCommandLine line = ParseCommandLine(args);
        EXPECT_EQ(line.Action, TAction::Render) << GermanText(line.Complaint);
        std::ostringstream err;
        EXPECT_EQ(RunRender(line, err), 0) << err.str();
        return QImage(folder.filePath(QString::fromUtf8(name)));
    };
    const std::string file = lesson.toStdString();
    const QImage step = render({"--lesson", file, "--lesson-step", "1"}, "step.png");
    // The curvature is named as well because the first step leaves it at its default, and the
    // options have to describe the same picture.
    const QImage named = render(
        {"--formula", "X^2", "--position", "25", "--show", "curvature,tangent"}, "named.png");
    // Two null images would compare equal, so the comparison proves something only once this one
    // is known to exist.
    ASSERT_FALSE(step.isNull());
    EXPECT_EQ(step, named);
    // No step is named, so the first is drawn. The position -100 replaces the step's 25, while its
    // formula and tangent stay.
    const QImage moved = render({"--lesson", file, "--position", "-100"}, "moved.png");
    const QImage movedNamed =
        render({"--formula", "X^2", "--position", "-100", "--show", "curvature,tangent"},
               "moved-named.png");
    EXPECT_EQ(moved, movedNamed);

    std::ostringstream err;
    const TCommandLine beyond = ParseCommandLine(
        std::vector<std::string>{"--render", "x.png", "--lesson", file, "--lesson-step", "3"});
    // The lesson has two steps, so asking for the third ends in status 2 and a message that gives
    // both numbers.
    EXPECT_EQ(RunRender(beyond, err), 2);
    EXPECT_NE(err.str().find("hat 2 Schritte, keinen Schritt 3"), std::string::npos) << err.str();
}

// A step's view is drawn where the step zooms, as the window shows it, unless --view is named.
TEST_F(LessonWindow, RenderTakesTheStepsViewUnlessTheCommandLineNamesOne) {
    const TLessonView view{.Zoom = 2, .CentreX = 1, .CentreY = 0.5};
    const TLessonStep zooming{.Formula = "X^2", .ZoomAndPan = true, .View = view};
    // Still keeps the same view but does not zoom, so it shows whether a view is left unused when
    // ZoomAndPan is off.
    TLessonStep still = zooming;
    still.ZoomAndPan = false;
    const std::string file =
        Write("zoom.vellorind", LessonText({"Zoom", {zooming, still}})).toStdString();
    const QString picture = folder.filePath(QStringLiteral("picture.png"));
    // The request is taken by value so that its file can be set here. Each run overwrites the same
    // picture, which is harmless because the returned image has already been loaded into memory.
    const auto render = [&](TCommandLine line) {
        line.Render.File = picture.toStdString();
        std::ostringstream err;
        EXPECT_EQ(RunRender(line, err), 0) << err.str();
        return QImage(picture);
    };
    const auto parsed = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--render", picture.toStdString()});
        const TCommandLine line = ParseCommandLine(args);
        EXPECT_EQ(line.Action, TAction::Render) << GermanText(line.Complaint);
        return render(line);
    };
    const TPlotView plotView{view.Zoom, view.CentreX, view.CentreY};
    // The reference is a request filled in directly with the zoom and centre, so it does not
    // depend on how a lesson or a command line is read.
    TRenderRequest zoomed{.Formula = "X^2"};
    zoomed.Plot.View = plotView;
    const QImage step = parsed({"--lesson", file});
    ASSERT_FALSE(step.isNull());
    EXPECT_EQ(step, render({TAction::Render, {}, zoomed}));
    // Guards the comparison above, which would also hold if both runs ignored the view.
    EXPECT_NE(step, parsed({"--formula", "X^2"}));
    EXPECT_EQ(parsed({"--lesson", file, "--lesson-step", "2"}), parsed({"--formula", "X^2"}));
    EXPECT_EQ(parsed({"--lesson", file, "--view", "-1", "1", "-1", "1"}),
              parsed({"--formula", "X^2", "--view", "-1", "1", "-1", "1"}));

    window->ShowLessonStep(zooming);
    AwaitPicture();
    EXPECT_EQ(window->PassInputs().View, plotView);
    EXPECT_EQ(window->LessonStepShown(), zooming);
    window->ShowLessonStep(still);
    AwaitPicture();
    // Showing a step that does not zoom clears the view of the step before it. The step read back
    // has no view either, although the one shown carried one.
    EXPECT_EQ(window->PassInputs().View, std::nullopt);
    EXPECT_EQ(window->LessonStepShown().View, std::nullopt);
}

const QString SaveQuestion = QStringLiteral("Änderungen an der Lektion speichern?");

// Unsaved steps are not thrown away: closing the window, opening a lesson or a recent one and
// starting a new one ask first. "Abbrechen" keeps all as it was, "Speichern" saves into the
// lesson's own file (its comments kept) and goes on, "Verwerfen" goes on without saving.
TEST_F(LessonWindow, AsksBeforeUnsavedStepsAreLost) {
    // The comment line in front of the lesson makes it visible whether saving keeps what is not
    // part of the steps.
    const std::string text = "# Notizen für die 10a\n" + LessonText(TwoSteps());
    const QString own = Write("probe.vellorind", text);
    const QString other = Write("andere.vellorind", LessonText({"Andere", {{.Formula = "X"}}}));
    ASSERT_EQ(window->OpenLesson(other), ""); // among the recent lessons
    const auto recentOther = [&] {
        // The signal is emitted by hand so that the list is brought up to date as if the menu were
        // opening, without a popup on the screen.
        emit window->ExtrasMenu->Menu()->aboutToShow();
        for (QAction* action :
             window->findChild<QMenu*>(QStringLiteral("RecentLessons"))->actions())
            if (action->toolTip() == QFileInfo(other).absoluteFilePath()) return action->trigger();
        ADD_FAILURE() << "not among the recent lessons";
    };
    // One way of leaving a lesson: the action, the answers to the dialogs it opens after the
    // question, and a check that it really went through.
    const struct {
        const char* leaving;
        std::function<void()> leave;
        std::vector<TDialogAnswer> then; // the dialogs that follow the question
        std::function<bool()> left;
    } cases[] = {
        {"close", [&] { window->close(); }, {}, [&] { return !window->isVisible(); }},
        {"open",
         [&] { Command("Lektion öffnen…")->trigger(); },
         {TypeFileName(other)},
         [&] { return Title().contains(QStringLiteral("Andere")); }},
        {"recent", recentOther, {}, [&] { return Title().contains(QStringLiteral("Andere")); }},
        {"new",
         [&] { Command("Neue Lektion")->trigger(); },
         {},
         [&] { return !Lessons().IsOpen(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leaving);
        const auto leaveAnswering = [&](const char* button) {
            // The case that closes the window has hidden it in the round before, so it is shown
            // again. Opening the lesson anew and adding a step then gives each answer the same
            // unsaved state.
            window->show();
            EXPECT_EQ(window->OpenLesson(own), "");
            Lessons().AddStep();
            EXPECT_TRUE(Lessons().Unsaved());
            // The answers are used in the order the dialogs appear: first the button for the
            // question, then those for the dialogs that follow.
            std::vector<TDialogAnswer> answers{Click(QString::fromUtf8(button))};
            answers.insert(answers.end(), c.then.begin(), c.then.end());
            return AnswerDialogs(c.leave, answers);
        };
        const QStringList asked{SaveQuestion};
        // Saving in the previous case added a step to this file, so the original text is put back
        // before the next.
        Write("probe.vellorind", text);

        // Exactly one dialog: after "Abbrechen" the file dialog of the "open" case must not
        // appear, although an answer for it is ready.
        EXPECT_EQ(leaveAnswering("Abbrechen"), asked);
        EXPECT_FALSE(c.left());
        ASSERT_TRUE(Lessons().IsOpen());
        // Two steps came from the file and one was added, so 3 shows that the unsaved step
        // survived.
        EXPECT_EQ(Lessons().Lesson()->Steps.size(), 3U);
        EXPECT_TRUE(Lessons().Unsaved());
        EXPECT_EQ(Contents(own), text);

        EXPECT_EQ(leaveAnswering("Speichern").size(), static_cast<qsizetype>(1 + c.then.size()));
        EXPECT_TRUE(c.left());
        const std::string saved = Contents(own);
        // The old text must be an unchanged beginning of the new one, which covers the comment
        // line and both earlier steps; the next check makes sure that something was added.
        EXPECT_TRUE(saved.starts_with(text)) << "the notes stay, the new step follows";
        EXPECT_NE(saved, text);

        EXPECT_EQ(leaveAnswering("Verwerfen").value(0), SaveQuestion);
        EXPECT_TRUE(c.left());
        // The file still holds what "Speichern" wrote, so the step added since then was dropped
        // and not written.
        EXPECT_EQ(Contents(own), saved);

        window->show();
        EXPECT_EQ(window->OpenLesson(own), "");
        // No step is added this time, so the dialogs are just those that belong to the action
        // itself: one for "open", none for the others.
        EXPECT_EQ(AnswerDialogs(c.leave, c.then).size(), static_cast<qsizetype>(c.then.size()))
            << "nothing to ask about a lesson as it was saved";
        EXPECT_TRUE(c.left());
    }
}

// A lesson that has no file yet is saved through the dialog that asks for one.
TEST_F(LessonWindow, AskForAFileForANewLessonBeforeClosing) {
    // With no lesson open this starts a new one, which has steps but no file.
    Lessons().AddStep();
    const QString file = folder.filePath(QStringLiteral("neu"));
    // Closing is refused when the file dialog is rejected, even though "Speichern" was chosen:
    // without a file nothing was saved, and going on would lose the step.
    EXPECT_EQ(AnswerDialogs([&] { EXPECT_FALSE(window->close()); },
                            {Click(QStringLiteral("Speichern")), Reject}),
              QStringList({SaveQuestion, QStringLiteral("Lektion speichern")}))
        << "cancelled in the file dialog: the window stays";
    EXPECT_TRUE(window->isVisible());
    // The step is still unsaved after the refusal, so the same two dialogs appear again, and this
    // time a file name lets the window close.
    EXPECT_EQ(AnswerDialogs([&] { EXPECT_TRUE(window->close()); },
                            {Click(QStringLiteral("Speichern")), TypeFileName(file)}),
              QStringList({SaveQuestion, QStringLiteral("Lektion speichern")}));
    // The name was typed without an ending, so the file is looked for with .vellorind appended.
    // The first 19 characters are exactly the heading of a lesson file.
    EXPECT_EQ(Contents(file + QStringLiteral(".vellorind")).substr(0, 19), "[Vellorind-Lektion]");
}

} // namespace
