/*
 * Turns the findings about a formula into messages made of a context, a German template and its
 * arguments. For a diagnosis, the kind and the presence of a replacement choose the template, and
 * the arguments are always passed in the same order, %1 to %4, whether or not the template uses
 * them. For a sampled function, the rounded share of failures chooses among three wordings. The
 * German functions at the end render these same messages, so each sentence is worded in one place.
 */
#include "format/diagnosis_text.h"

#include "format/quoted_text.h"
#include "format/translation_mark.h"
#include "format/utf8_text.h"
#include "portable/portable.h"

#include <cmath>
#include <string_view>

namespace {

// Must be the same text as the first argument of each QT_TRANSLATE_NOOP below; change them
// together, or the messages ask for their translations under another context.
constexpr const char* Context = "Diagnosis"; // as the templates below are marked

// The templates of a kind of diagnosis, with %1 the text concerned as typed, %2 its position,
// %3 what to write instead and %4 the text before it. The advised one, where a kind has one,
// is for a diagnosis that knows what to write instead.
struct TDiagnosisTemplates {
    // Must make sense without a replacement, so it does not use %3.
    const char* Plain;
    // Null where the kind has no advice to give; DiagnosisTemplate then stays with Plain.
    const char* Advised = nullptr;
};

// A switch, not a table: a table of the texts' addresses would be writable data.
TDiagnosisTemplates TemplatesOf(TDiagnosisKind kind) {
    using K = TDiagnosisKind;
    // There is no default label, so a compiler can warn when a new kind is added without a case.
    switch (kind) {
    case K::EmptyFormula: return {QT_TRANSLATE_NOOP("Diagnosis", "Die Formel ist leer")};
    case K::UnknownCharacter:
        return {QT_TRANSLATE_NOOP("Diagnosis", "Unbekanntes Zeichen „%1“ an Stelle %2"),
                QT_TRANSLATE_NOOP("Diagnosis",
                                  "Unbekanntes Zeichen „%1“ an Stelle %2 – für %1 schreibe %3")};
    case K::UnknownFunction:
        return {QT_TRANSLATE_NOOP("Diagnosis", "Unbekannte Funktion „%1“ an Stelle %2")};
    case K::FunctionWithoutBracket:
        return {QT_TRANSLATE_NOOP("Diagnosis", "Nach der Funktion „%1“ an Stelle %2 fehlt „(“"),
                QT_TRANSLATE_NOOP("Diagnosis",
                                  "Nach der Funktion „%1“ an Stelle %2 fehlt „(“ – schreibe %3")};
    case K::NumberWithExponent:
        // The placeholders go by number, not by their place in the sentence: here %4 comes first,
        // then %2 and %1. A translation may order them differently again.
        return {
            QT_TRANSLATE_NOOP("Diagnosis",
                              "Nach „%4“ folgt an Stelle %2 „%1“: Zahlen haben keinen Exponenten"),
            QT_TRANSLATE_NOOP(
                "Diagnosis",
                "Nach „%4“ folgt an Stelle %2 „%1“: Zahlen haben keinen Exponenten – schreibe %3")};
    case K::MalformedNumber:
        return {QT_TRANSLATE_NOOP("Diagnosis", "Fehlerhafte Zahl „%1“ an Stelle %2 – Zahlen haben "
                                               "Ziffern und höchstens ein Komma")};
    case K::ZeroConstant:
        return {QT_TRANSLATE_NOOP("Diagnosis", "„%1“ an Stelle %2 ist 0 – es gibt K0 bis K6")};
    // Differs from ZeroConstant in naming the cause: the K has taken the character after it, and
    // the result is K0.
    case K::SwallowingConstant:
        return {QT_TRANSLATE_NOOP(
            "Diagnosis",
            "„%1“ an Stelle %2 ist K0: K verschluckt das Zeichen danach – es gibt K0 bis "
            "K6")};
    // The advice covers one reading of the gap, that a second argument was meant; the plain text
    // leaves open which operator is missing.
    case K::MissingOperator:
        return {QT_TRANSLATE_NOOP("Diagnosis",
                                  "Zwischen „%4“ und „%1“ an Stelle %2 fehlt ein Operator"),
                QT_TRANSLATE_NOOP("Diagnosis",
                                  "Zwischen „%4“ und „%1“ an Stelle %2 fehlt ein Operator – "
                                  "für ein zweites Argument schreibe %3")};
    case K::MissingOperand:
        return {QT_TRANSLATE_NOOP("Diagnosis", "Vor „%1“ an Stelle %2 fehlt ein Operand")};
    case K::PowerWithStars:
        return {QT_TRANSLATE_NOOP("Diagnosis", "„%1“ an Stelle %2 ist keine Potenz"),
                QT_TRANSLATE_NOOP("Diagnosis", "„%1“ an Stelle %2 ist keine Potenz – schreibe %3")};
    // The counterpart of MissingOperand: there the gap is before %1, here it is after it.
    case K::DanglingEnd:
        return {QT_TRANSLATE_NOOP("Diagnosis", "Nach „%1“ an Stelle %2 fehlt ein Operand")};
    case K::SurplusBracket:
        return {QT_TRANSLATE_NOOP("Diagnosis", "Überzählige Klammer „%1“ an Stelle %2")};
    case K::TooDeep:
        return {QT_TRANSLATE_NOOP(
            "Diagnosis",
            "Zu tief geschachtelt: ab „%1“ an Stelle %2 wird die Formel nicht gelesen")};
    // Uses the position alone; the other arguments are still passed but do not appear.
    case K::TextCut:
        return {QT_TRANSLATE_NOOP(
            "Diagnosis",
            "Ab Stelle %2 wird die Formel nicht gelesen: nach „(-X^“ ist sie zu lang")};
    case K::EmptyAuxFormula:
        return {QT_TRANSLATE_NOOP("Diagnosis",
                                  "„%1“ an Stelle %2 hat nie einen Wert: die Hilfsformeln F1 "
                                  "bis F5 sind immer leer")};
    // The OutOfRange kinds say that the part never has a value, the Range kinds further down that
    // it lacks one for some arguments. Each pair states the same limits, so a changed limit has to
    // be changed in both.
    case K::TanhOutOfRange:
        return {QT_TRANSLATE_NOOP("Diagnosis",
                                  "„%1“ an Stelle %2 hat nie einen Wert: TANH ist nur für "
                                  "Argumente mit einem Betrag unter 50 definiert")};
    case K::CothOutOfRange:
        return {QT_TRANSLATE_NOOP("Diagnosis",
                                  "„%1“ an Stelle %2 hat nie einen Wert: COTH ist nur für "
                                  "Argumente mit einem Betrag über 0 und unter 50 definiert")};
    // The bounds are those of EulerPhiDefined, which rounds halves to even before it compares: 0.5
    // becomes 0 and is outside, while 10000.5 becomes 10000 and is still inside.
    case K::EulerPhiOutOfRange:
        return {QT_TRANSLATE_NOOP("Diagnosis",
                                  "„%1“ an Stelle %2 hat nie einen Wert: EULERPHI ist nur für "
                                  "Argumente definiert, die gerundet 1 bis 10000 ergeben")};
    // This sentence is about the whole formula, so it has no placeholder for a part or a position.
    case K::ConstantAboveLimit:
        return {QT_TRANSLATE_NOOP("Diagnosis",
                                  "Die Formel hat nie einen Wert: sie ist eine Konstante über "
                                  "10000000000, dem größten Wert")};
    case K::TanhRange:
        return {QT_TRANSLATE_NOOP("Diagnosis",
                                  "„%1“ an Stelle %2 hat nicht immer einen Wert: TANH ist nur "
                                  "für Argumente mit einem Betrag unter 50 definiert")};
    case K::CothRange:
        return {QT_TRANSLATE_NOOP(
            "Diagnosis", "„%1“ an Stelle %2 hat nicht immer einen Wert: COTH ist nur für Argumente "
                         "mit einem Betrag über 0 und unter 50 definiert")};
    case K::EulerPhiRange:
        return {QT_TRANSLATE_NOOP(
            "Diagnosis", "„%1“ an Stelle %2 hat nicht immer einen Wert: EULERPHI ist nur für "
                         "Argumente definiert, die gerundet 1 bis 10000 ergeben")};
    }
    // Reached only by a value that matches no case; the text is then empty, not a null pointer.
    return {""};
}

// The advised wording needs both a replacement in the diagnosis and an advised template for the
// kind. Otherwise the plain one is taken, so that no sentence ends in "schreibe" with nothing
// after it.
const char* DiagnosisTemplate(const TFormulaDiagnosis& d) {
    const TDiagnosisTemplates templates = TemplatesOf(d.kind);
    return d.replacement.empty() || templates.Advised == nullptr ? templates.Plain
                                                                 : templates.Advised;
}

// The text concerned, as the user typed it, with control characters escaped: a message must
// not carry them to a terminal or a tooltip.
std::string Shown(const TFormulaDiagnosis& diagnosis) {
    // A non-zero typed character takes precedence over the text. The text is in Windows-1252 and
    // is converted first, so that the escaping works on UTF-8 in both cases.
    return Escaped(diagnosis.typed != 0 ? Utf8(diagnosis.typed)
                                        : Utf8FromWindows1252(diagnosis.text));
}

// The shortest digits that read back as `x`, with `decimalMark` and a true minus sign.
std::string ShownNumber(double x, char decimalMark) {
    // The shortest form of a double has at most 24 characters, as in -2.2250738585072014e-308. No
    // terminating zero is written, so the end pointer alone marks the length.
    char buffer[32];
    const auto end = portable::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    std::string shown;
    // Each character is mapped to a string because the true minus takes several bytes in UTF-8. An
    // exponent's minus is replaced too: -1.5e-07 with a comma as the mark becomes −1,5e−07.
    for (const char c : std::string_view(buffer, static_cast<std::size_t>(end - buffer))) {
        shown += c == '.'   ? std::string(1, decimalMark)
                 : c == '-' ? std::string("\u2212")
                            : std::string(1, c);
    }
    return shown;
}

// %1 is the share in whole percent, %2 the example; never 0 or 100 for a share that is neither.
const char* FailuresTemplate(const TSampleFailures& failures, double percent) {
    // FailuresMessage has already returned when nothing failed, so 0 here is a small share rounded
    // down, such as 1 failure in 1000.
    if (percent == 0)
        return QT_TRANSLATE_NOOP("Diagnosis",
                                 "f ist für weniger als 1 % der x nicht definiert (z. B. x = %2)");
    // For 999 failures in 1000 the share rounds up to 100, which would claim that f is defined
    // nowhere; only when all samples failed does the last template say 100 %.
    if (percent == 100 && failures.failed < failures.total)
        return QT_TRANSLATE_NOOP("Diagnosis",
                                 "f ist für mehr als 99 % der x nicht definiert (z. B. x = %2)");
    return QT_TRANSLATE_NOOP("Diagnosis", "f ist für %1 % der x nicht definiert (z. B. x = %2)");
}

} // namespace

TMessage DiagnosisMessage(const TFormulaDiagnosis& d) {
    // The order of this list fixes the numbers: text, position, replacement, text before. Moving
    // an entry would change the meaning of every template above.
    return {Context,
            DiagnosisTemplate(d),
            {Shown(d), std::to_string(d.position), d.replacement, Utf8FromWindows1252(d.before)}};
}

TMessage SoundFormulaMessage() {
    return {Context, QT_TRANSLATE_NOOP("Diagnosis", "Die Formel ist in Ordnung"), {}};
}

std::optional<TMessage> FailuresMessage(const TSampleFailures& failures, char decimalMark) {
    // Without failures there is no message at all, which callers must tell apart from a text.
    if (failures.failed == 0) return std::nullopt;
    // Rounded to a whole number once, so that the comparisons with 0 and 100 in FailuresTemplate
    // are exact and the cast to int below cuts nothing off.
    const double percent = std::round(failures.Share() * 100);
    return TMessage{
        Context,
        FailuresTemplate(failures, percent),
        {std::to_string(static_cast<int>(percent)), ShownNumber(failures.example, decimalMark)}};
}

std::string GermanDiagnosisText(const TFormulaDiagnosis& diagnosis) {
    return GermanText(DiagnosisMessage(diagnosis));
}

std::string GermanSoundFormulaText() {
    return GermanText(SoundFormulaMessage());
}

// Takes the default decimal mark of FailuresMessage, and gives an empty string where there is no
// message.
std::string GermanFailuresText(const TSampleFailures& failures) {
    const auto message = FailuresMessage(failures);
    return message ? GermanText(*message) : std::string();
}
