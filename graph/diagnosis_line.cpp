/*
 * Puts one red line under the plot's texts when the formula has a fault or its graph has failures.
 * The message is built first, then handed to the report if there is one, and last shortened to the
 * plot's width and added as a text line.
 */
#include "diagnosis_line.h"

#include "expr/diagnosis.h"
#include "format/diagnosis_text.h"
#include "plot_background.h"
#include "text_lines.h"
#include "translated_text.h"

#include <QFontMetrics>
#include <QtGlobal>
#include <string>

namespace {

const QColor DiagnosisRed(255, 0, 0);

// A fault in the formula itself wins; failures of the graph are looked at only without one. Empty
// means nothing to tell.
std::string DiagnosisOf(const TPlotContext& context) {
    const TPassInputs& inputs = context.Inputs;
    if (const auto diagnosis = DiagnoseFormula(inputs.Formula, inputs.Typed))
        return TranslatedText(DiagnosisMessage(*diagnosis));
    const auto failures = FailuresMessage(context.GraphFailures, inputs.DecimalMark);
    if (!failures) return {};
    // What the graph shows there: the language's 0, or nothing with the gaps left out.
    const char* shown = inputs.GapsShown ? QT_TRANSLATE_NOOP("Plot", "%1, dort ausgespart")
                                         : QT_TRANSLATE_NOOP("Plot", "%1, dort als 0 gezeichnet");
    return TranslatedText({"Plot", shown, {TranslatedText(*failures)}});
}

} // namespace

void DrawDiagnosis(TPlotContext& context) {
    const std::string diagnosis = DiagnosisOf(context);
    // The report gets the unshortened text, and an empty one too, which replaces an earlier
    // diagnosis.
    if (context.Report != nullptr) context.Report->Diagnosis = diagnosis;
    if (diagnosis.empty()) return;
    const QFontMetrics metrics(PlotFont());
    const QString line = metrics.elidedText(QString::fromStdString(diagnosis), Qt::ElideRight,
                                            std::max(context.W - 20, 0));
    AddTextLine(context, line, DiagnosisRed);
}
