/*
 * Builds the readout lines of the plot from German templates and numbers already turned into text.
 * Each function passes its template and arguments through PlotText to TranslatedText, which looks
 * up the translation and fills the placeholders. The choice of the text that suits A is left to
 * the caller; only the slope and the tangent's equation test their values here.
 */
#include "result_texts.h"

#include "format/number_text.h"
#include "format/translation_mark.h"
#include "layers/translated_text.h"

#include <cmath>
#include <vector>

namespace {

// Has to equal the context written in the QT_TRANSLATE_NOOP marks, or the lookup would not find
// their translations. The marks repeat it as a literal because Qt's extraction tool reads the
// source text.
constexpr const char* Context = "Plot"; // as the texts below are marked

std::string PlotText(const char* text, std::vector<std::string> arguments = {}) {
    return TranslatedText({Context, text, std::move(arguments)});
}

std::string Fixed(double value, char decimalMark) {
    return FormatFixed(1, 2, value, decimalMark);
}

// A value that is no number says so instead of "nan" or "inf".
std::string ValueText(double value, char decimalMark) {
    // The replacement is itself translated before it becomes an argument of another template.
    return std::isfinite(value) ? Fixed(value, decimalMark)
                                : PlotText(QT_TRANSLATE_NOOP("Plot", "nicht definiert"));
}

} // namespace

std::string SlopeText(double slope, char decimalMark) {
    return PlotText(QT_TRANSLATE_NOOP("Plot", "Anstieg der Tangente = %1"),
                    {ValueText(slope, decimalMark)});
}

std::string CurvatureText(double kappa, double radius, char decimalMark) {
    // FormatReadout instead of Fixed, so that a small curvature keeps its significant digits.
    return PlotText(QT_TRANSLATE_NOOP("Plot", "Krümmung κ = %1   Radius r = %2"),
                    {FormatReadout(kappa, decimalMark), FormatReadout(radius, decimalMark)});
}

std::string NoCurvatureText(char decimalMark) {
    return PlotText(QT_TRANSLATE_NOOP("Plot", "Krümmung κ = %1 (keine Krümmung)"),
                    {Fixed(0, decimalMark)});
}

std::string InflectionCurvatureText() {
    return PlotText(QT_TRANSLATE_NOOP("Plot", "Krümmung κ = 0 (Wendepunkt), kein Krümmungskreis"));
}

std::string NormalEquationText(double slope, double intercept, char decimalMark) {
    // The template has no plus or minus before %2, because FormatSigned supplies the sign with the
    // number.
    return PlotText(QT_TRANSLATE_NOOP("Plot", "Normale y = %1 x %2"),
                    {Fixed(slope, decimalMark), FormatSigned(intercept, decimalMark)});
}

std::string VerticalNormalText(double x, char decimalMark) {
    return PlotText(QT_TRANSLATE_NOOP("Plot", "Normale x = %1"), {Fixed(x, decimalMark)});
}

std::string UndefinedNormalText() {
    return PlotText(QT_TRANSLATE_NOOP("Plot", "Normale nicht definiert"));
}

std::string UndefinedAtText(double x, char decimalMark) {
    return PlotText(QT_TRANSLATE_NOOP("Plot", "f ist bei x = %1 nicht definiert"),
                    {Fixed(x, decimalMark)});
}

std::string NotDifferentiableAtText(double x, char decimalMark) {
    return PlotText(QT_TRANSLATE_NOOP("Plot", "f ist bei x = %1 nicht differenzierbar"),
                    {Fixed(x, decimalMark)});
}

std::string VerticalTangentAtText(double x, char decimalMark) {
    return PlotText(QT_TRANSLATE_NOOP("Plot", "senkrechte Tangente bei x = %1"),
                    {Fixed(x, decimalMark)});
}

std::string LevelNormalText(double y, char decimalMark) {
    return PlotText(QT_TRANSLATE_NOOP("Plot", "Normale y = %1"), {Fixed(y, decimalMark)});
}

std::string NotContinuousAtText(double x, char decimalMark) {
    return PlotText(QT_TRANSLATE_NOOP("Plot", "f ist bei x = %1 nicht stetig"),
                    {Fixed(x, decimalMark)});
}

std::string RandomFormulaText() {
    return PlotText(QT_TRANSLATE_NOOP(
        "Plot", "Die Formel zieht Zufallszahlen (MCARLO): keine Krümmungsanalyse"));
}

std::string TangentEquationText(double slope, double intercept, char decimalMark) {
    // One value that is not finite replaces the whole equation, so no half-valid line such as a
    // slope with an undefined intercept appears.
    if (!std::isfinite(slope) || !std::isfinite(intercept))
        return PlotText(QT_TRANSLATE_NOOP("Plot", "Tangente y = nicht definiert"));
    return PlotText(QT_TRANSLATE_NOOP("Plot", "Tangente y = %1 x %2"),
                    {Fixed(slope, decimalMark), FormatSigned(intercept, decimalMark)});
}
