#include "diagnosis_line.h"

#include "expr/diagnosis.h"
#include "format/diagnosis_text.h"
#include "plot_background.h"
#include "text_lines.h"

#include <QFontMetrics>
#include <string>

namespace {

const QColor DiagnosisRed(255, 0, 0);

std::string DiagnosisOf(const TPlotContext& context) {
    if (const auto diagnosis = DiagnoseFormula(context.Inputs.Formula, context.Inputs.Typed))
        return GermanDiagnosisText(*diagnosis);
    return GermanFailuresText(context.GraphFailures);
}

} // namespace

void DrawDiagnosis(TPlotContext& context) {
    const std::string diagnosis = DiagnosisOf(context);
    if (context.Report != nullptr) context.Report->Diagnosis = diagnosis;
    if (diagnosis.empty()) return;
    const QFontMetrics metrics(PlotFont());
    const QString line = metrics.elidedText(QString::fromStdString(diagnosis), Qt::ElideRight,
                                            std::max(context.W - 20, 0));
    AddTextLine(context, line, DiagnosisRed);
}
