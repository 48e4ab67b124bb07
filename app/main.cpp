#include "command_line/command_line.h"
#include "window/main_window.h"
#include "window/render_command.h"
#include "window/start_language.h"
#include "window/translator.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <iostream>
#include <string>
#include <vector>

namespace {

using TAction = TCommandLine::TAction;

// --help, --version and a refused command line answer without a window, and so without a
// display, in the language of the run.
int Answer(const TCommandLine& commandLine, int& argc, char** argv) {
    const QCoreApplication app(argc, argv);
    UseLanguage(StartLanguage(commandLine));
    return AnswerCommandLine(commandLine, std::cout, std::cerr, TranslatedMessage).value_or(0);
}

// One picture or table without a window, so without a display.
int Render(const TCommandLine& commandLine, int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    UseLanguage(StartLanguage(commandLine));
    return RunRender(commandLine, std::cerr);
}

int ShowWindow(const TCommandLine& commandLine, int& argc, char** argv) {
    // The layout is given in device pixels and must not grow with the screen's density.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vellorind");
    // Qt's dialogs follow the window's language, which a desktop's own would not.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    UseLanguage(StartLanguage(commandLine));
    TFInter FInter;
    FInter.show();
    if (!commandLine.Render.Lesson.empty()) {
        const QString lesson = QString::fromStdString(commandLine.Render.Lesson);
        if (const QString why = FInter.OpenLesson(lesson); !why.isEmpty())
            QMessageBox::warning(&FInter, QStringLiteral("Vellorind"), why);
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const TCommandLine commandLine = ParseCommandLine(args);
    switch (commandLine.Action) {
    case TAction::Start: return ShowWindow(commandLine, argc, argv);
    case TAction::Render:
    case TAction::Table: return Render(commandLine, argc, argv);
    case TAction::ShowHelp:
    case TAction::ShowVersion:
    case TAction::Refuse: break;
    }
    return Answer(commandLine, argc, argv);
}
