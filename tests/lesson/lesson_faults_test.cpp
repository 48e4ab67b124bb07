// Texts that are no lesson, or a broken one: each gives the line of its first fault and a
// message to translate.
#include "lesson/lesson_file.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace {

// The expected templates, compared word for word and with their placeholders unfilled. What goes
// into %1, %2 and %3 is checked apart from them, so a reworded message has to be changed here too.
constexpr const char* NoHeader =
    "Keine Vellorind-Lektion: sie beginnt nicht mit [Vellorind-Lektion]";
constexpr const char* NotText = "Keine Vellorind-Lektion: kein Text in UTF-8";
// %1 is the version as the file writes it, %2 the one this program reads. 99999999999 is reported
// with its digits intact, though it does not fit into 32 bits.
constexpr const char* Newer =
    "Die Lektion hat ein neueres Format (Version %1); dieses Programm liest Version %2";
constexpr const char* BadVersion = "Version nimmt eine ganze Zahl ab 1";
constexpr const char* Missing = "Der Eintrag %1 fehlt";
constexpr const char* Unknown = "Unbekannter Eintrag %1";
constexpr const char* Twice = "Der Eintrag %1 steht doppelt da";
// %1 is the key, %2 and %3 are the limits, both included: A=501 and A=-501 are refused for -500 to
// 500. A decimal comma, a leading plus and a number too long for an int get this same message.
constexpr const char* Range = "%1 nimmt eine ganze Zahl von %2 bis %3";
constexpr const char* Switch = "%1 nimmt ja oder nein";
// One message serves for a wrong count of numbers, a wrong form and a value beyond the limits.
// Blanks separate the numbers, since the comma is the decimal sign: 2,1,0 is not read as three
// numbers.
constexpr const char* View = "%1 nimmt drei Zahlen: den Zoom von 0,001 bis 1000, dann x und y der "
                             "Mitte von -1000000 bis 1000000";
constexpr const char* NotEntry =
    "Die Zeile ist weder ein Abschnitt in [ ] noch ein Eintrag Name=Wert";
// %1 is the number expected at this place, not the one found: a file that begins with [Schritt 2]
// is told 1, and a second [Schritt 1] is told 2.
constexpr const char* StepOrder =
    "Hier gehört [Schritt %1] hin: die Schritte sind von 1 an durchgezählt";
constexpr const char* NoSteps = "Die Lektion hat keinen Schritt";
constexpr const char* TooManySteps = "Die Lektion hat mehr als %1 Schritte";
constexpr const char* TooLong = "Die Formel ist länger als %1 Zeichen";
constexpr const char* TooLarge = "Die Datei ist mit mehr als %1 Bytes zu groß für eine Lektion";

// What a broken text must report. The line counts from 1, and a case that names no arguments
// expects an empty list.
struct TFault {
    int line;
    std::string message; // the template
    std::vector<std::string> arguments;
};

void ExpectFault(std::string_view text, const TFault& expected) {
    const TLessonReading reading = ReadLesson(text);
    const auto* error = std::get_if<TLessonError>(&reading);
    // Leaves this function alone when it fails, so the caller's loop goes on with its next case;
    // it also guards the uses of `error` below.
    ASSERT_NE(error, nullptr) << "read as a lesson";
    EXPECT_EQ(error->Line, expected.line);
    EXPECT_EQ(error->Message.Template, expected.message);
    EXPECT_EQ(error->Message.Arguments, expected.arguments);
    // Compares the characters of the context, not the pointers.
    EXPECT_STREQ(error->Message.Context, "Lesson");
}

// A lesson of one step whose lines 4 and on are `entries`.
std::string StepWith(std::string_view entries) {
    return "[Vellorind-Lektion]\nVersion=1\n[Schritt 1]\n" + std::string(entries) + "\n";
}

TEST(LessonFaults, TellTheLineAndWhatIsWrong) {
    const struct {
        std::string text;
        TFault fault;
    } cases[] = {
        // No lesson at all.
        {"", {1, NoHeader}},
        {"\n\n# nur ein Kommentar\n", {3, NoHeader}},
        {"Formel=X^2\n[Vellorind-Lektion]\n", {1, NoHeader}},
        {"[Lektion]\nVersion=1\n", {1, NoHeader}},
        {"\x89PNG\r\n\x1A\n", {1, NotText}},
        {"[Vellorind-Lektion]\nVersion=1\n" + std::string(2, '\0'), {3, NotText}},
        {"[Vellorind-Lektion]\nName=Kr\xFCmmung\n", {2, NotText}},  // Latin-1
        {"[Vellorind-Lektion]\nName=\xED\xA0\x80\n", {2, NotText}}, // a surrogate
        {"[Vellorind-Lektion]\rVersion=1\r", {1, NotText}},         // old Mac line ends
        // The header.
        {"[Vellorind-Lektion]\nVersion=2\n[Schritt 1]\nFormel=X\n", {2, Newer, {"2", "1"}}},
        {"[Vellorind-Lektion]\nVersion=99999999999\n", {2, Newer, {"99999999999", "1"}}},
        // A newer format may bring keys this one does not know: its version is told first.
        {"[Vellorind-Lektion]\nFarbe=rot\nZeile ohne Gleichheitszeichen\nVersion=3\n",
         {4, Newer, {"3", "1"}}},
        {"[Vellorind-Lektion]\nFarbe=rot\nVersion=1\n", {2, Unknown, {"'Farbe'"}}},
        {"[Vellorind-Lektion]\nVersion=1\nFarbe=rot\n", {3, Unknown, {"'Farbe'"}}},
        {"[Vellorind-Lektion]\nVersion=eins\n", {2, BadVersion}},
        {"[Vellorind-Lektion]\nVersion=0\n", {2, BadVersion}},
        {"[Vellorind-Lektion]\nVersion=-1\n", {2, BadVersion}},
        {"[Vellorind-Lektion]\nVersion=\n", {2, BadVersion}},
        {"[Vellorind-Lektion]\nName=A\n\n[Schritt 1]\nFormel=X\n", {1, Missing, {"Version"}}},
        {"[Vellorind-Lektion]\nVersion=1\nName=A\nName=B\n", {4, Twice, {"Name"}}},
        {"[Vellorind-Lektion]\nVersion=1\nName=A\n", {3, NoSteps}},
        {"[Vellorind-Lektion]\nVersion=1\n\n\n", {4, NoSteps}},
        // The order of the steps.
        {"[Vellorind-Lektion]\nVersion=1\n[Schritt 2]\nFormel=X\n", {3, StepOrder, {"1"}}},
        {StepWith("Formel=X\n[Schritt 1]\nFormel=X"), {5, StepOrder, {"2"}}},
        {StepWith("Formel=X\n[Schritt 3]"), {5, StepOrder, {"2"}}},
        {StepWith("Formel=X\n[Schritt zwei]"), {5, StepOrder, {"2"}}},
        {StepWith("Formel=X\n[Vellorind-Lektion]"), {5, StepOrder, {"2"}}},
        {StepWith("Formel=X\n[Schritt 99999999999]"), {5, StepOrder, {"2"}}},
        // The entries of a step.
        {StepWith("A=25"), {3, Missing, {"Formel"}}},
        {StepWith("A=25\n[Schritt 2]\nFormel=X"), {3, Missing, {"Formel"}}},
        {StepWith("Formel=X\nFormel=X^2"), {5, Twice, {"Formel"}}},
        {StepWith("Formel=X\nKrümung=ja"), {5, Unknown, {"'Krümung'"}}},
        {StepWith("Formel=X\ntangente=ja"), {5, Unknown, {"'tangente'"}}},
        {StepWith("Formel=X\n=ja"), {5, Unknown, {"''"}}},
        {StepWith("Formel=X\nTangente"), {5, NotEntry}},
        {StepWith("Formel=X\n[Schritt 2"), {5, NotEntry}},
        {StepWith("Formel=X\nTangente=vielleicht"), {5, Switch, {"Tangente"}}},
        {StepWith("Formel=X\nAchsen="), {5, Switch, {"Achsen"}}},
        {StepWith("Formel=X\nGitter=jaa"), {5, Switch, {"Gitter"}}},
        {StepWith("Formel=X\nA=501"), {5, Range, {"A", "-500", "500"}}},
        {StepWith("Formel=X\nA=-501"), {5, Range, {"A", "-500", "500"}}},
        {StepWith("Formel=X\nA=2,5"), {5, Range, {"A", "-500", "500"}}},
        {StepWith("Formel=X\nA=+5"), {5, Range, {"A", "-500", "500"}}},
        {StepWith("Formel=X\nA=99999999999"), {5, Range, {"A", "-500", "500"}}},
        {StepWith("Formel=X\nVerzögerung=0"), {5, Range, {"Verzögerung", "1", "50"}}},
        {StepWith("Formel=X\nVerzögerung=51"), {5, Range, {"Verzögerung", "1", "50"}}},
        {StepWith("Formel=X\nSchrittweite=-1"), {5, Range, {"Schrittweite", "0", "20"}}},
        {StepWith("Formel=X\nSchrittweite=21"), {5, Range, {"Schrittweite", "0", "20"}}},
        // The view: three numbers within the limits of the window's.
        {StepWith("Formel=X\nAusschnitt="), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=2 1"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=2 1 0 0"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=2,1,0"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=2;1;0"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=1.000,5 0 0"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=+2 0 0"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=zwei 0 0"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=0,0009 0 0"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=0 0 0"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=-1 0 0"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=1000,001 0 0"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=1 1000000,5 0"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=1 0 -1e7"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=nan 0 0"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=1 inf 0"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=1 0 -infinity"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=1 0 1e400"), {5, View, {"Ausschnitt"}}},
        {StepWith("Formel=X\nAusschnitt=1 0 0\nAusschnitt=2 0 0"), {6, Twice, {"Ausschnitt"}}},
        {StepWith("Formel=" + std::string(MostFormulaCharacters + 1, 'X')),
         {4, TooLong, {std::to_string(MostFormulaCharacters)}}},
        // Size.
        {std::string(MostLessonBytes + 1, '\n'), {1, TooLarge, {std::to_string(MostLessonBytes)}}},
    };
    for (const auto& c : cases) {
        // Cut to 100 characters because the case for the size would otherwise print more than
        // MostLessonBytes line ends.
        SCOPED_TRACE(c.text.substr(0, 100));
        ExpectFault(c.text, c.fault);
    }
}

TEST(LessonFaults, RefuseAStepBeyondTheMost) {
    TLesson lesson;
    // One step more than the reader takes. LessonText writes it all the same, and the text must
    // stay within MostLessonBytes, or the size would be reported in place of the step count.
    lesson.Steps.resize(MostLessonSteps + 1, TLessonStep{.Formula = "X"});
    const std::string text = LessonText(lesson);
    // The number in this heading is MostLessonSteps + 1 written out; if the limit changes, it has
    // to change too, or the heading searched for is no longer the one refused.
    const auto before = text.substr(0, text.find("[Schritt 1001]"));
    const int line = 1 + static_cast<int>(std::ranges::count(before, '\n'));
    ExpectFault(text, {line, TooManySteps, {std::to_string(MostLessonSteps)}});
}

} // namespace
