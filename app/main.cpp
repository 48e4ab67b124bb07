#include "command_line.h"
#include "main_window.h"
#include "render_command.h"
#include "start_language.h"
#include "translator.h"

#include <QApplication>
#include <QGuiApplication>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // --help and --version answer without a window, and so without a display.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const TCommandLine commandLine = ParseCommandLine(args);
    if (const auto status = AnswerCommandLine(commandLine, std::cout, std::cerr)) return *status;
    if (commandLine.Action == TCommandLine::TAction::Render ||
        commandLine.Action == TCommandLine::TAction::Table) {
        // One picture without a window, so without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication app(argc, argv);
        UseLanguage(StartLanguage(commandLine));
        return RunRender(commandLine, std::cerr);
    }

    // The layout is given in device pixels and must not grow with the screen's density.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vellorind");
    UseLanguage(StartLanguage(commandLine));
    TFInter FInter;
    FInter.show();
    return QApplication::exec();
}
