#include "window/render_command.h"

#include "format/quoted_text.h"
#include "pass/drawing_pass.h"
#include "pass/plot_scale.h"
#include "pass/value_table.h"
#include "picture/picture_files.h"
#include "picture/picture_painting.h"
#include "picture/text_encoding.h"
#include "window/translator.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <ostream>

namespace {

int Failed(std::ostream& err, int status, const QString& why) {
    err << "vellorind: " << why.toStdString() << '\n';
    return status;
}

int RenderPicture(const TRenderRequest& request, std::ostream& err) {
    const QString file = QString::fromStdString(request.File);
    const auto format = PictureFormatOf(file);
    if (!format)
        return Failed(err, 2,
                      QCoreApplication::translate("CommandLine",
                                                  "die Bildart von %1 ist unbekannt: nenne die "
                                                  "Datei *.png, *.svg oder *.pdf")
                          .arg(QString::fromStdString(Quoted(request.File))));
    const double pixels = std::round(request.Plot.Width * request.Scale) *
                          std::round(request.Plot.Height * request.Scale);
    if (*format == TPictureFormat::Png && pixels > MostPicturePixels)
        return Failed(err, 2,
                      QCoreApplication::translate("CommandLine",
                                                  "ein PNG von %1 x %2 Pixeln ist mehr als die %3 "
                                                  "Millionen Pixel, die ein Bild haben darf: "
                                                  "nimm ein kleineres --size oder --scale")
                          .arg(std::round(request.Plot.Width * request.Scale))
                          .arg(std::round(request.Plot.Height * request.Scale))
                          .arg(MostPicturePixels / 1e6));
    TPlotPicture picture;
    TPassPlacement placement;
    const std::atomic<bool> never{false};
    DarstellungxCancellable(picture, RenderInputs(request), placement, never);
    const QString why = SavePicture(picture, file, *format, request.Scale);
    return why.isEmpty() ? 0 : Failed(err, 1, why);
}

int RenderTable(const TRenderRequest& request, std::ostream& err) {
    const TPassInputs inputs = RenderInputs(request);
    if (const std::string fault = ValueTableFault(inputs, request.Step); !fault.empty())
        return Failed(err, 2, QString::fromStdString(fault));
    const std::string csv = ValueTableCsv(ValueTable(inputs, request.Step), inputs.DecimalMark);
    const QString why =
        SaveBytes(QByteArray::fromStdString(csv), QString::fromStdString(request.File));
    return why.isEmpty() ? 0 : Failed(err, 1, why);
}

} // namespace

TPassInputs RenderInputs(const TRenderRequest& request) {
    const QString formula = UpperCasedFormula(QString::fromStdString(request.Formula));
    TPassInputs inputs = request.Plot;
    inputs.Formula = ToCp1252(formula);
    inputs.Typed = TypedCharacters(formula);
    inputs.ScaleFactor = ScaleFactorFor(inputs.Width, inputs.Height);
    inputs.DecimalMark = DecimalMarkOf(CurrentLanguage());
    return inputs;
}

int RunRender(const TCommandLine& commandLine, std::ostream& err) {
    if (commandLine.Action == TCommandLine::TAction::Table)
        return RenderTable(commandLine.Render, err);
    return RenderPicture(commandLine.Render, err);
}
