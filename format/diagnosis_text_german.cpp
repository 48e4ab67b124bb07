/*
 * Turns the diagnosis of a formula, or a count of failed samples, into one German line of UTF-8.
 * GermanDiagnosisText picks the sentence by kind, while the helpers quote the text concerned, add
 * its position and append advice. The text concerned and the text before it are converted to UTF-8
 * before they join the literals. GermanFailuresText takes its percentage from ShownShare and its
 * example from ShownNumber. No state is kept between calls.
 */
#include "format/diagnosis_text.h"
#include "utf8_text.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// „text“ with German quotation marks.
std::string Quoted(std::string_view text) {
    return "\u201E" + std::string(text) + "\u201C";
}

// The text concerned, as the user typed it.
std::string Shown(const TFormulaDiagnosis& diagnosis) {
    // A nonzero `typed` is a code point and wins; zero means that only the Windows-1252 bytes in
    // `text` can be shown.
    return diagnosis.typed != 0 ? Utf8(diagnosis.typed) : Utf8FromWindows1252(diagnosis.text);
}

// "„X“ an Stelle 2"
std::string QuotedAt(const TFormulaDiagnosis& diagnosis) {
    return Quoted(Shown(diagnosis)) + " an Stelle " + std::to_string(diagnosis.position);
}

std::string Before(const TFormulaDiagnosis& diagnosis) {
    return Quoted(Utf8FromWindows1252(diagnosis.before));
}

// " – schreibe ^2" after a message, if there is advice.
std::string Advice(std::string_view lead, const TFormulaDiagnosis& diagnosis) {
    // Without a replacement the lead is dropped too, so callers can pass one without checking
    // first.
    if (diagnosis.replacement.empty()) return "";
    return " \u2013 " + std::string(lead) + "schreibe " + diagnosis.replacement;
}

std::string UnknownCharacterText(const TFormulaDiagnosis& d) {
    // The character appears twice, quoted with its position and then bare in the lead, whose last
    // blank separates it from "schreibe".
    return "Unbekanntes Zeichen " + QuotedAt(d) + Advice("f\u00FCr " + Shown(d) + " ", d);
}

std::string NumberWithExponentText(const TFormulaDiagnosis& d) {
    // The position is written out here instead of using QuotedAt, because this sentence names it
    // before the quoted text.
    return "Nach " + Before(d) + " folgt an Stelle " + std::to_string(d.position) + " " +
           Quoted(Shown(d)) + ": Zahlen haben keinen Exponenten" + Advice("", d);
}

std::string MissingOperatorText(const TFormulaDiagnosis& d) {
    return "Zwischen " + Before(d) + " und " + QuotedAt(d) + " fehlt ein Operator" +
           Advice("f\u00FCr ein zweites Argument ", d);
}

std::string TextCutText(const TFormulaDiagnosis& d) {
    // The quoted "(-X^" is fixed wording; only the position comes from the diagnosis.
    return "Ab Stelle " + std::to_string(d.position) + " wird die Formel nicht gelesen: nach " +
           Quoted("(-X^") + " ist sie zu lang";
}

// The shortest digits that read back as `x`, with a decimal comma and a true minus sign.
std::string ShownNumber(double x) {
    char buffer[32];
    // to_chars writes no terminating zero, so the length must come from the returned end pointer.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    std::string shown;
    for (const char c : std::string_view(buffer, static_cast<std::size_t>(end - buffer))) {
        // The minus sign takes several bytes in UTF-8, hence strings rather than characters in all
        // three branches. The sign of an exponent is replaced as well: -1e-07 becomes "−1e−07".
        shown += c == '.' ? std::string(",") : c == '-' ? std::string("\u2212") : std::string(1, c);
    }
    return shown;
}

// Whole percent, but never 0 or 100 for a share that is neither.
std::string ShownShare(const TSampleFailures& failures) {
    const double percent = std::round(failures.Share() * 100);
    // A share of 0.004 gives 0.4 percent and rounds to 0. The caller has already returned when
    // nothing failed, so a 0 here stands for a small share.
    if (percent == 0) return "weniger als 1";
    // A share of 0.996 also rounds to 100, so the counts decide whether really all samples failed.
    if (percent == 100 && failures.failed < failures.total) return "mehr als 99";
    return std::to_string(static_cast<int>(percent));
}

} // namespace

std::string GermanDiagnosisText(const TFormulaDiagnosis& d) {
    switch (d.kind) {
    case TDiagnosisKind::EmptyFormula: return "Die Formel ist leer";
    case TDiagnosisKind::UnknownCharacter: return UnknownCharacterText(d);
    case TDiagnosisKind::UnknownFunction: return "Unbekannte Funktion " + QuotedAt(d);
    case TDiagnosisKind::FunctionWithoutBracket:
        return "Nach der Funktion " + QuotedAt(d) + " fehlt " + Quoted("(") + Advice("", d);
    case TDiagnosisKind::NumberWithExponent: return NumberWithExponentText(d);
    case TDiagnosisKind::MalformedNumber:
        return "Fehlerhafte Zahl " + QuotedAt(d) +
               " \u2013 Zahlen haben Ziffern und h\u00F6chstens ein Komma";
    case TDiagnosisKind::UnknownConstant:
        return "Unbekannte Konstante " + QuotedAt(d) + " \u2013 es gibt K0 bis K6";
    case TDiagnosisKind::MissingOperator: return MissingOperatorText(d);
    case TDiagnosisKind::MissingOperand: return "Vor " + QuotedAt(d) + " fehlt ein Operand";
    case TDiagnosisKind::PowerWithStars: return QuotedAt(d) + " ist keine Potenz" + Advice("", d);
    case TDiagnosisKind::DanglingEnd: return "Nach " + QuotedAt(d) + " fehlt ein Operand";
    case TDiagnosisKind::SurplusBracket: return "\u00DCberz\u00E4hlige Klammer " + QuotedAt(d);
    case TDiagnosisKind::TooDeep:
        return "Zu tief geschachtelt: ab " + QuotedAt(d) + " wird die Formel nicht gelesen";
    case TDiagnosisKind::TextCut: return TextCutText(d);
    }
    // Reached only for a value that matches no case. With no default label, compilers can warn
    // when a new kind lacks its sentence.
    return "";
}

std::string GermanSoundFormulaText() {
    return "Die Formel ist in Ordnung";
}

std::string GermanFailuresText(const TSampleFailures& failures) {
    if (failures.failed == 0) return "";
    return "f ist f\u00FCr " + ShownShare(failures) +
           " % der x nicht definiert (z. B. x = " + ShownNumber(failures.example) + ")";
}
