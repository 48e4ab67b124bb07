// The German messages of formula diagnoses and failed samples.
#include "expr/diagnosis.h"
#include "format/diagnosis_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Pins the exact German sentences for faulty formulas, for keywords with a limited range and for
// samples without a value. A formula goes through DiagnoseFormula or ArgumentRangeNote, and
// GermanDiagnosisText turns the result into the sentence; the cut text and the sample failures are
// filled in by hand. Sentences are compared whole, so a changed dash, quotation mark or position
// fails a case. Positions in them count from 1.
TEST(GermanDiagnosisText, NamesTheFaultWhereItWasTyped) {
    struct Case {
        // One byte for each character, which is why \xB2 is reported as a superscript two and \x96
        // as a dash, as in Windows-1252. A character outside that set stands here as '?'.
        std::string formula;
        // The text as entered, in which the real character behind a '?' is looked up: "?*X" with a
        // typed pi names pi. Left empty, the message names what the formula itself holds, so a
        // lone "?" is reported as a question mark.
        std::u32string typed;
        std::string message;
    };
    // The position is that of the quoted part: in "X+SIN" the keyword starts at 3, and in "2X" the
    // second operand stands at 2. The literal with \x96 is split before the 1 because a hex escape
    // would otherwise take that digit as its own.
    const Case cases[] = {
        {"?*X", U"\u03C0*X",
         "Unbekanntes Zeichen \u201E\u03C0\u201C an Stelle 1 \u2013 f\u00FCr \u03C0 schreibe PI"},
        {"?X", U"\u221AX",
         "Unbekanntes Zeichen \u201E\u221A\u201C an Stelle 1 \u2013 f\u00FCr \u221A schreibe "
         "SQRT(\u2026)"},
        {"X\xB2", U"",
         "Unbekanntes Zeichen \u201E\u00B2\u201C an Stelle 2 \u2013 f\u00FCr \u00B2 schreibe ^2"},
        {"X\x96"
         "1",
         U"",
         "Unbekanntes Zeichen \u201E\u2013\u201C an Stelle 2 \u2013 f\u00FCr \u2013 schreibe -"},
        {"?", U"\xD835", "Unbekanntes Zeichen \u201E\uFFFD\u201C an Stelle 1"}, // half a pair
        {"?", U"", "Unbekanntes Zeichen \u201E?\u201C an Stelle 1"},
        // A control character shows escaped, as it never reaches a terminal raw.
        {"X+\x1B", U"", "Unbekanntes Zeichen \u201E\\x1B\u201C an Stelle 3"},
        {"SINN(X)", U"", "Unbekannte Funktion \u201ESINN\u201C an Stelle 1"},
        // The blank parts the keyword from its argument: the bracket is what is missing.
        {"SIN X", U"",
         "Nach der Funktion \u201ESIN\u201C an Stelle 1 fehlt \u201E(\u201C \u2013 schreibe "
         "SIN(\u2026)"},
        {"SINN X", U"", "Unbekannte Funktion \u201ESINN X\u201C an Stelle 1"},
        {"X+SIN", U"",
         "Nach der Funktion \u201ESIN\u201C an Stelle 3 fehlt \u201E(\u201C \u2013 schreibe "
         "SIN(\u2026)"},
        {"1E3", U"",
         "Nach \u201E1\u201C folgt an Stelle 2 \u201EE\u201C: Zahlen haben keinen Exponenten "
         "\u2013 schreibe 1000"},
        {"1,5\xE9", U"",
         "Fehlerhafte Zahl \u201E1,5\u00E9\u201C an Stelle 1 \u2013 Zahlen haben Ziffern und "
         "h\u00F6chstens ein Komma"},
        // What the program reads: K7 to K9 are 0, K before anything else is K0 and takes it.
        {"K9", U"", "\u201EK9\u201C an Stelle 1 ist 0 \u2013 es gibt K0 bis K6"},
        {"KX", U"",
         "\u201EKX\u201C an Stelle 1 ist K0: K verschluckt das Zeichen danach \u2013 es gibt K0 "
         "bis K6"},
        {"2X", U"", "Zwischen \u201E2\u201C und \u201EX\u201C an Stelle 2 fehlt ein Operator"},
        {"LOG(X,2)", U"",
         "Zwischen \u201EX\u201C und \u201E,\u201C an Stelle 6 fehlt ein Operator \u2013 "
         "f\u00FCr ein zweites Argument schreibe ;"},
        {"()", U"", "Vor \u201E)\u201C an Stelle 2 fehlt ein Operand"},
        {"X**2", U"", "\u201E**\u201C an Stelle 2 ist keine Potenz \u2013 schreibe ^"},
        {"X+", U"", "Nach \u201E+\u201C an Stelle 2 fehlt ein Operand"},
        {"X)+1", U"", "\u00DCberz\u00E4hlige Klammer \u201E)\u201C an Stelle 2"},
        {std::string(300, '(') + "X", U"",
         "Zu tief geschachtelt: ab \u201E(\u201C an Stelle 257 wird die Formel nicht gelesen"},
        {"", U"", "Die Formel ist leer"},
        // What the program does with F1 to F5 and a number outside a keyword's range.
        {"F1(X)", U"",
         "\u201EF1\u201C an Stelle 1 hat nie einen Wert: die Hilfsformeln F1 bis F5 sind immer "
         "leer"},
        {"TANH(60)", U"",
         "\u201ETANH\u201C an Stelle 1 hat nie einen Wert: TANH ist nur f\u00FCr Argumente mit "
         "einem Betrag unter 50 definiert"},
        {"COTH(0)", U"",
         "\u201ECOTH\u201C an Stelle 1 hat nie einen Wert: COTH ist nur f\u00FCr Argumente mit "
         "einem Betrag \u00FCber 0 und unter 50 definiert"},
        {"EU(0)", U"",
         "\u201EEU\u201C an Stelle 1 hat nie einen Wert: EULERPHI ist nur f\u00FCr Argumente "
         "definiert, die gerundet 1 bis 10000 ergeben"},
        {"TANH(2*25)", U"",
         "\u201ETANH\u201C an Stelle 1 hat nie einen Wert: TANH ist nur f\u00FCr Argumente mit "
         "einem Betrag unter 50 definiert"},
        {"COTH(0,00000000000000000001)", U"",
         "Die Formel hat nie einen Wert: sie ist eine Konstante \u00FCber 10000000000, dem "
         "gr\u00F6\u00DFten Wert"},
    };
    for (const auto& [formula, typed, message] : cases) {
        // Keeps the trace short for the case with 300 brackets; shorter formulas, the empty one
        // included, pass whole.
        SCOPED_TRACE(formula.substr(0, 20));
        const auto diagnosis = DiagnoseFormula(formula, typed);
        // Ends the test before an empty optional is dereferenced, so the cases after a missing
        // diagnosis do not run. A wrong message below lets the loop go on.
        ASSERT_TRUE(diagnosis.has_value());
        EXPECT_EQ(GermanDiagnosisText(*diagnosis), message);
    }
}

// These arguments contain X, so the keyword fails for some values only and the sentence says
// "nicht immer". With a constant such as TANH(60), the test above expects "nie" followed by the
// same range.
TEST(GermanDiagnosisText, SaysWhereAKeywordHasNoValueForSomeArguments) {
    struct Case {
        std::string formula;
        std::string message;
    };
    // In "X*COTH(X)" the factor and the operator take places 1 and 2, so COTH is reported at 3.
    const Case cases[] = {
        {"TANH(X)",
         "\u201ETANH\u201C an Stelle 1 hat nicht immer einen Wert: TANH ist nur f\u00FCr "
         "Argumente mit einem Betrag unter 50 definiert"},
        {"X*COTH(X)",
         "\u201ECOTH\u201C an Stelle 3 hat nicht immer einen Wert: COTH ist nur f\u00FCr "
         "Argumente mit einem Betrag \u00FCber 0 und unter 50 definiert"},
        {"EULERPHI(X)",
         "\u201EEULERPHI\u201C an Stelle 1 hat nicht immer einen Wert: EULERPHI ist nur "
         "f\u00FCr Argumente definiert, die gerundet 1 bis 10000 ergeben"},
    };
    for (const auto& [formula, message] : cases) {
        SCOPED_TRACE(formula);
        const auto note = ArgumentRangeNote(formula);
        // The note is optional, so it has to be present before the comparison dereferences it.
        ASSERT_TRUE(note.has_value());
        EXPECT_EQ(GermanDiagnosisText(*note), message);
    }
}

TEST(GermanDiagnosisText, SaysWhereTheTextIsCut) {
    // Built by hand from a kind and a position, with no formula behind it, so the quoted bracket
    // text does not come from user input. The position appears in the sentence unchanged, as it
    // already counts from 1. Designated initializers must follow the order in which the fields are
    // declared.
    const TFormulaDiagnosis cut{.kind = TDiagnosisKind::TextCut, .position = 257};
    EXPECT_EQ(GermanDiagnosisText(cut), "Ab Stelle 257 wird die Formel nicht gelesen: nach "
                                        "\u201E(-X^\u201C ist sie zu lang");
}

// The share is failed / total, and the example is written the German way, with a decimal comma and
// a true minus sign (U+2212) instead of the hyphen, in the exponent too.
TEST(GermanFailuresText, GivesTheShareInWholePercentAndAnExample) {
    struct Case {
        TSampleFailures failures;
        std::string message;
    };
    // 1 of 3 is 33.3 % and shows as 33. At the ends the share is not rounded to a false 0 or 100:
    // 1 of 1000 is 0.1 % and reads "weniger als 1 %", while 999 of 1000 is 99.9 % and reads "mehr
    // als 99 %". A plain 100 % appears for 7 of 7, where all samples failed, and no failure at all
    // gives an empty text.
    const Case cases[] = {
        {{.failed = 48, .total = 100, .example = -1},
         "f ist f\u00FCr 48 % der x nicht definiert (z. B. x = \u22121)"},
        {{.failed = 1, .total = 3, .example = 0.02},
         "f ist f\u00FCr 33 % der x nicht definiert (z. B. x = 0,02)"},
        {{.failed = 1, .total = 1000, .example = -0.1},
         "f ist f\u00FCr weniger als 1 % der x nicht definiert (z. B. x = \u22120,1)"},
        {{.failed = 999, .total = 1000, .example = 2.5},
         "f ist f\u00FCr mehr als 99 % der x nicht definiert (z. B. x = 2,5)"},
        {{.failed = 7, .total = 7, .example = 1e-7},
         "f ist f\u00FCr 100 % der x nicht definiert (z. B. x = 1e\u221207)"},
        {{.failed = 0, .total = 7}, ""},
    };
    for (const auto& [failures, message] : cases) {
        // The expected sentence names the case; for the one without failures this trace is empty.
        SCOPED_TRACE(message);
        EXPECT_EQ(GermanFailuresText(failures), message);
    }
}

} // namespace
