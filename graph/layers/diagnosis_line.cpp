/*
 * Chooses the one message about the formula to show in the plot and adds it as a red text line. A
 * diagnosis of the formula itself comes before the count of columns where f failed. That count and
 * the flags about the failed values are gathered while the graph is drawn, so DrawGraph has to run
 * first.
 */
#include "diagnosis_line.h"

#include "expr/diagnosis.h"
#include "format/diagnosis_text.h"
#include "format/translation_mark.h"
#include "layers/plot_background.h"
#include "layers/presentation.h"
#include "layers/translated_text.h"
#include "text_lines.h"

#include <algorithm>
#include <string>

namespace {

constexpr TColour DiagnosisRed{255, 0, 0};

// What the graph shows where f fails: nothing with the gaps left out, else the language's
// substitutes, which may be 0, off the plot or other values.
const char* ShownWhereFFails(const TPlotContext& context) {
    if (context.Inputs.GapsShown) return QT_TRANSLATE_NOOP("Plot", "%1, dort ausgespart");
    // Tested before visibility, so substitutes that are all 0 are reported as 0 even when the row
    // of 0 lies off the plot.
    if (context.GraphFailedValues.AllZero)
        return QT_TRANSLATE_NOOP("Plot", "%1, dort als 0 gezeichnet");
    if (!context.GraphFailedValues.AnyVisible)
        return QT_TRANSLATE_NOOP("Plot", "%1, dort nicht gezeichnet");
    return QT_TRANSLATE_NOOP("Plot", "%1, dort mit Ersatzwerten gezeichnet");
}

std::string DiagnosisOf(const TPlotContext& context) {
    const TPassInputs& inputs = context.Inputs;
    if (const auto diagnosis = DiagnoseFormula(inputs.Formula, inputs.Typed))
        return TranslatedText(DiagnosisMessage(*diagnosis));
    const auto failures = FailuresMessage(context.GraphFailures, inputs.DecimalMark);
    if (!failures) return {};
    // The failure message is translated first and then takes the place of %1 in the outer text.
    return TranslatedText({"Plot", ShownWhereFFails(context), {TranslatedText(*failures)}});
}

} // namespace

void DrawDiagnosis(TPlotContext& context) {
    const std::string diagnosis = DiagnosisOf(context);
    // The report gets the text uncut, and an empty one too, so this stands before the return.
    if (context.Report != nullptr) context.Report->Diagnosis = diagnosis;
    if (diagnosis.empty()) return;
    AddTextLine(
        context,
        context.Metrics.Elided(PlotFont(context.Inputs), diagnosis, std::max(context.W - 20, 0)),
        DiagnosisRed);
}
