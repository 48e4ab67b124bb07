// The desktop's QPainter picture of what `vellorind --render` is asked for, at the plot's own
// size, where --render gives the design's exact pixels instead: what the web page's canvas is
// held to at a pixel ratio of 1.
//   vellorind-painter-reference --render FILE.png [the other options of --render]

#include "command_line/command_line.h"
#include "pass/drawing_pass.h"
#include "qtgraph/picture_painting.h"
#include "qtgraph/qt_text_metrics.h"
#include "window/render_command.h"
#include "window/start_language.h"
#include "window/translator.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <atomic>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const TCommandLine commandLine = ParseCommandLine(args);
    if (commandLine.Action != TCommandLine::TAction::Render) {
        std::cerr << "vellorind-painter-reference: takes --render FILE.png and its options\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    UseLanguage(StartLanguage(commandLine));
    TPlotPicture picture;
    TPassPlacement placement;
    const std::atomic<bool> never{false};
    TPassSeries series;
    DarstellungxCancellable(series, picture, RenderInputs(commandLine.Render), placement, never,
                            QtTextMetrics());
    QImage image(picture.Size.Width, picture.Size.Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPicture(picture, painter);
    painter.end();
    return image.save(QString::fromStdString(commandLine.Render.File)) ? 0 : 1;
}
