/*
 * Makes one picture or one value table from a command line, without a window. RunRender first lets
 * WithLesson fill in what a lesson file sets, then hands the request to RenderPicture or
 * RenderTable, which both turn it into pass inputs through RenderInputs. A request refused before
 * anything is computed ends in status 2, a file that could not be saved in status 1, and success
 * in 0. The decimal mark follows CurrentLanguage, so the language has to be in use before
 * RunRender is called.
 */
#include "window/render_command.h"

#include "format/quoted_text.h"
#include "lesson_files.h"
#include "pass/drawing_pass.h"
#include "pass/plot_scale.h"
#include "pass/value_table.h"
#include "qtgraph/picture_files.h"
#include "qtgraph/picture_painting.h"
#include "qtgraph/qt_text_metrics.h"
#include "qtgraph/text_encoding.h"
#include "window/translator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <ostream>
#include <variant>

namespace {

int Failed(std::ostream& err, int status, const QString& why) {
    err << "vellorind: " << why.toStdString() << '\n';
    return status;
}

// The refusals come before the drawing and the saving, so that a refused request leaves the named
// file alone.
int RenderPicture(const TRenderRequest& request, std::ostream& err) {
    const QString file = QString::fromStdString(request.File);
    const auto format = PictureFormatOf(file);
    if (!format)
        return Failed(err, 2,
                      QCoreApplication::translate("CommandLine",
                                                  "die Bildart von %1 ist unbekannt: nenne die "
                                                  "Datei *.png, *.svg oder *.pdf")
                          .arg(QString::fromStdString(Quoted(request.File))));
    // Whole pixels after scaling: 401 x 301 at scale 1.5 gives 602 x 452.
    const double width = std::round(request.Plot.Width * request.Scale);
    const double height = std::round(request.Plot.Height * request.Scale);
    // A width of 4 at scale 0.1 rounds to 0 and is refused here; the pixel checks leave SVG and
    // PDF out.
    if (*format == TPictureFormat::Png && (width < 1 || height < 1))
        return Failed(err, 2,
                      QCoreApplication::translate("CommandLine",
                                                  "ein PNG von %1 x %2 Pixeln ist kein Bild: "
                                                  "nimm ein größeres --size oder --scale")
                          .arg(width)
                          .arg(height));
    // Both sides are doubles, so the product of two large ones does not overflow as it could in
    // int.
    if (*format == TPictureFormat::Png && width * height > MostPicturePixels)
        return Failed(err, 2,
                      QCoreApplication::translate("CommandLine",
                                                  "ein PNG von %1 x %2 Pixeln ist mehr als die %3 "
                                                  "Millionen Pixel, die ein Bild haben darf: "
                                                  "nimm ein kleineres --size oder --scale")
                          .arg(width)
                          .arg(height)
                          .arg(MostPicturePixels / 1e6));
    TPlotPicture picture;
    TPassPlacement placement;
    // The pass wants a flag to watch for cancelling; this one is constant, so nothing here stops
    // the drawing early.
    const std::atomic<bool> never{false};
    TPassSeries series;
    DarstellungxCancellable(series, picture, RenderInputs(request), placement, never,
                            QtTextMetrics());
    // RenderInputs leaves the scale out, so the pass works with the plot's unscaled size and the
    // scale is applied in saving.
    const QString why = SavePicture(picture, file, *format, request.Scale);
    return why.isEmpty() ? 0 : Failed(err, 1, why);
}

int RenderTable(const TRenderRequest& request, std::ostream& err) {
    const TPassInputs inputs = RenderInputs(request);
    // Step is the spacing of the table's rows, not the lesson's step, which is LessonStep.
    if (const std::string fault = ValueTableFault(inputs, request.Step); !fault.empty())
        return Failed(err, 2, QString::fromStdString(fault));
    const std::string csv =
        ValueTableCsv(ValueTable(TEvaluator(), inputs, request.Step), inputs.DecimalMark);
    const QString why =
        SaveBytes(QByteArray::fromStdString(csv), QString::fromStdString(request.File));
    return why.isEmpty() ? 0 : Failed(err, 1, why);
}

// What the step sets and the command line does not name itself.
void TakeLessonStep(TRenderRequest& request, const TLessonStep& step) {
    // Each flag guards its group as a whole: once Shown is set, no switch in that block comes from
    // the lesson, not even one the command line left alone.
    const TRenderRequest::TNamed& named = request.Named;
    TPassInputs& plot = request.Plot;
    if (!named.Formula) request.Formula = step.Formula;
    if (!named.Position) plot.TrackPos1 = step.TrackPos1;
    if (!named.Shown) {
        plot.CurvatureShown = step.CurvatureShown;
        plot.FullCurvatureShown = step.FullCurvatureShown;
        plot.ResultsShown = step.ResultsShown;
        plot.TangentShown = step.TangentShown;
        plot.OsculatingCircleShown = step.OsculatingCircle;
        plot.NormalShown = step.Normal;
        plot.CurvaturePointsShown = step.CurvaturePoints;
        plot.GapsShown = step.Gaps;
        plot.Presentation = step.Presentation;
    }
    if (!named.Background) {
        plot.GridShown = step.GridShown;
        plot.GraphPaperShown = step.GraphPaperShown;
    }
    if (!named.Axes) plot.AxesShown = step.AxesShown;
    // The view has no flag in Named: a View in the request counts as named, and RenderInputs later
    // sets the plot's view from it.
    if (!request.View) plot.View = PlotViewOf(step);
}

// The request with the lesson's step filled in, or why there is none.
std::variant<TRenderRequest, QString> WithLesson(TRenderRequest request) {
    // The request is a copy, so filling it in leaves the parsed command line as it was.
    if (request.Lesson.empty()) return request;
    const QString file = QString::fromStdString(request.Lesson);
    std::variant<TLessonFile, QString> read = ReadLessonFile(file);
    if (const auto* why = std::get_if<QString>(&read)) return *why;
    const TLesson& lesson = std::get<TLessonFile>(read).Lesson;
    // Steps count from 1: of three steps, 3 is the last one accepted and reads Steps[2], while 4
    // is refused.
    if (request.LessonStep > static_cast<int>(lesson.Steps.size()))
        return QCoreApplication::translate("CommandLine",
                                           "die Lektion „%1“ hat %2 Schritte, keinen Schritt %3")
            .arg(QFileInfo(file).fileName(), QString::number(lesson.Steps.size()),
                 QString::number(request.LessonStep));
    TakeLessonStep(request, lesson.Steps[static_cast<std::size_t>(request.LessonStep - 1)]);
    return request;
}

} // namespace

TPassInputs RenderInputs(const TRenderRequest& request) {
    // The encoded formula and the typed characters both come from this one upper-cased text, so
    // that they describe the same formula.
    const QString formula = UpperCasedFormula(QString::fromStdString(request.Formula));
    TPassInputs inputs = request.Plot;
    inputs.Formula = ToCp1252(formula);
    inputs.Typed = TypedCharacters(formula);
    // Worked out anew from the size, replacing whatever factor the request's plot carried.
    inputs.ScaleFactor = ScaleFactorFor(inputs.Width, inputs.Height);
    if (request.View) inputs.View = ViewHolding(*request.View, inputs.Width, inputs.Height);
    inputs.DecimalMark = DecimalMarkOf(CurrentLanguage());
    return inputs;
}

int RunRender(const TCommandLine& commandLine, std::ostream& err) {
    const std::variant<TRenderRequest, QString> request = WithLesson(commandLine.Render);
    // The error has to be returned before the std::get calls below, which would throw on it.
    if (const auto* why = std::get_if<QString>(&request)) return Failed(err, 2, *why);
    if (commandLine.Action == TCommandLine::TAction::Table)
        return RenderTable(std::get<TRenderRequest>(request), err);
    return RenderPicture(std::get<TRenderRequest>(request), err);
}
