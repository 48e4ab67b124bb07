// Lessons written and read back, files as teachers write them by hand, and what a step that
// leaves keys out gets.
#include "lesson/lesson_file.h"
#include "lesson_samples.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace {

// The lesson of `text`; a failed test when it does not read.
TLesson Read(std::string_view text) {
    // A text that does not read marks the test as failed but does not end it: the caller gets an
    // empty lesson and goes on to its comparison. ASSERT macros cannot be used here, since they
    // return without a value.
    const TLessonReading reading = ReadLesson(text);
    if (const auto* error = std::get_if<TLessonError>(&reading)) {
        ADD_FAILURE() << "line " << error->Line << ": " << GermanText(error->Message);
        return {};
    }
    return std::get<TLesson>(reading);
}

// Every member away from its default, each step different.
TLesson FullLesson() {
    // Starts from a sample with its members changed, so that a member lost in writing or reading
    // cannot be hidden by its default. The formula adds characters beyond ASCII, and the two track
    // positions are the limits -500 and 500.
    TLessonStep first = EveryMemberChanged();
    first.Formula = "X·É^2 + 0,5*X";
    first.TrackPos1 = -500;
    TLessonStep second = first;
    second.Formula = "SIN(X)";
    second.TrackPos1 = 500;
    second.Delay = 7;
    second.StepWidth = 20;
    // The name holds =, ; and #, which elsewhere divide an entry or begin a comment and must stay
    // plain text within a value. The third step is the default one, so an empty formula makes the
    // round trip too.
    return TLesson{.Name = "Krümmung – „Übung“ = 1; #2", .Steps = {first, second, {}}};
}

TEST(LessonFile, ReadsBackWhatItWrote) {
    const TLesson lesson = FullLesson();
    EXPECT_EQ(Read(LessonText(lesson)), lesson);
}

// Spelled out in full because the round trip above would not notice a key renamed, or a default
// changed, for writer and reader alike.
TEST(LessonFile, WritesEveryKeyOfAStepUnderItsGermanName) {
    // Members left at their defaults are written as well, so the file does not depend on them when
    // it is read. Ausschnitt is absent because this step has no view.
    const TLesson lesson{.Name = "Parabeln", .Steps = {{.Formula = "X^2", .TrackPos1 = 25}}};
    EXPECT_EQ(LessonText(lesson), "[Vellorind-Lektion]\n"
                                  "Version=1\n"
                                  "Name=Parabeln\n"
                                  "\n"
                                  "[Schritt 1]\n"
                                  "Formel=X^2\n"
                                  "A=25\n"
                                  "KrümmungBisA=ja\n"
                                  "KrümmungGanz=nein\n"
                                  "Ergebnisse=nein\n"
                                  "Tangente=nein\n"
                                  "Verzögerung=1\n"
                                  "Schrittweite=1\n"
                                  "Gitter=nein\n"
                                  "Millimeterpapier=ja\n"
                                  "Achsen=ja\n"
                                  "Krümmungskreis=nein\n"
                                  "Normale=nein\n"
                                  "WendepunkteUndScheitel=nein\n"
                                  "Definitionslücken=nein\n"
                                  "Präsentation=nein\n"
                                  "ZoomenUndVerschieben=nein\n"
                                  "Wertetabelle=nein\n");
}

// A view only where the step has one, each number as short as reads back the same.
TEST(LessonFile, WritesTheViewWithADecimalComma) {
    // A view is the zoom, then x and y of the centre. A million comes out shorter as 1e+06, a
    // third needs sixteen digits to read back the same, and -0.0 keeps its sign.
    const struct {
        TLessonView view;
        const char* entry;
    } cases[] = {
        {{2, 1.5, -0.25}, "Ausschnitt=2 1,5 -0,25\n"},
        {{LeastZoom, MostCentre, -MostCentre}, "Ausschnitt=0,001 1e+06 -1e+06\n"},
        {{MostZoom, 1.0 / 3, -0.0}, "Ausschnitt=1000 0,3333333333333333 -0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const TLesson lesson{.Steps = {{.Formula = "X", .ZoomAndPan = true, .View = c.view}}};
        const std::string text = LessonText(lesson);
        // The view must be the last entry of its step, right after Wertetabelle.
        EXPECT_TRUE(text.ends_with(std::string("Wertetabelle=nein\n") + c.entry)) << text;
        EXPECT_EQ(Read(text), lesson);
    }
}

// Each key sets its own member and no other; what a step leaves out keeps its default.
TEST(LessonFile, EachKeySetsItsMember) {
    // Builds the expected step from the defaults plus one change. Its formula is X because the
    // text read below ends with that entry.
    const auto with = [](auto change) {
        TLessonStep step{.Formula = "X"};
        change(step);
        return step;
    };
    const auto viewed = [&](TLessonView view) {
        return with([=](TLessonStep& s) { s.View = view; });
    };
    // Whole steps are compared, so a key that sets a second member, or the wrong one, fails as
    // well.
    const struct {
        const char* entry;
        TLessonStep step;
    } cases[] = {
        {"", TLessonStep{.Formula = "X"}},
        {"A=-17", with([](TLessonStep& s) { s.TrackPos1 = -17; })},
        {"KrümmungBisA=nein", with([](TLessonStep& s) { s.CurvatureShown = false; })},
        {"KrümmungGanz=ja", with([](TLessonStep& s) { s.FullCurvatureShown = true; })},
        {"Ergebnisse=ja", with([](TLessonStep& s) { s.ResultsShown = true; })},
        {"Tangente=ja", with([](TLessonStep& s) { s.TangentShown = true; })},
        {"Verzögerung=12", with([](TLessonStep& s) { s.Delay = 12; })},
        {"Schrittweite=3", with([](TLessonStep& s) { s.StepWidth = 3; })},
        {"Gitter=ja", with([](TLessonStep& s) { s.GridShown = true; })},
        {"Millimeterpapier=nein", with([](TLessonStep& s) { s.GraphPaperShown = false; })},
        {"Achsen=nein", with([](TLessonStep& s) { s.AxesShown = false; })},
        {"Krümmungskreis=ja", with([](TLessonStep& s) { s.OsculatingCircle = true; })},
        {"Normale=ja", with([](TLessonStep& s) { s.Normal = true; })},
        {"WendepunkteUndScheitel=ja", with([](TLessonStep& s) { s.CurvaturePoints = true; })},
        {"Definitionslücken=ja", with([](TLessonStep& s) { s.Gaps = true; })},
        {"Präsentation=ja", with([](TLessonStep& s) { s.Presentation = true; })},
        {"ZoomenUndVerschieben=ja", with([](TLessonStep& s) { s.ZoomAndPan = true; })},
        {"Wertetabelle=ja", with([](TLessonStep& s) { s.ValueTable = true; })},
        {"Ausschnitt=2 1,5 -0,25", viewed({2, 1.5, -0.25})},
        // A decimal point, and blanks and tabs of any number between the numbers.
        {"Ausschnitt = 0.5\t 3  -4e2", viewed({0.5, 3, -400})},
        // The limits of the window's view themselves.
        {"Ausschnitt=0,001 1000000 -1000000", viewed({LeastZoom, MostCentre, -MostCentre})},
        {"Ausschnitt=1000 -0 0", viewed({MostZoom, 0, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // The entry stands before Formel, unlike in a written file, so the order of the keys must
        // not matter. The empty entry leaves a blank line and tests the defaults alone.
        const TLesson lesson = Read(std::string("[Vellorind-Lektion]\nVersion=1\n[Schritt 1]\n") +
                                    c.entry + "\nFormel=X\n");
        EXPECT_EQ(lesson.Steps, std::vector<TLessonStep>{c.step});
    }
}

TEST(LessonFile, ReadsAFileAsWrittenByHand) {
    // Gathers what hands and editors bring in: a byte order mark, comments with ; and #, CRLF line
    // ends, blanks around brackets, keys and values, a version with leading zeros, step headings
    // with no blank or two, switches as words in varied case or as 0 and 1, and a last line
    // without a line end.
    const TLesson lesson = Read("\xEF\xBB\xBF"
                                "; Eine Lektion für die 11b\r\n"
                                "\r\n"
                                "  [ Vellorind-Lektion ]  \r\n"
                                "Version = 001\r\n"
                                "\tName\t=  Parabeln  \r\n"
                                "[Schritt1]\r\n"
                                "# die Normalparabel\r\n"
                                "Formel = X^2\r\n"
                                "Tangente = Ja\r\n"
                                "Achsen=FALSE\r\n"
                                "[Schritt  2]\r\n"
                                "Formel=\r\n"
                                "KrümmungBisA=0\r\n"
                                "Normale=TRUE\r\n"
                                "Gitter=1");
    // An entry Formel= with nothing after it counts as present and gives the empty formula; a
    // missing one would be a fault.
    const TLesson expected{
        .Name = "Parabeln",
        .Steps = {{.Formula = "X^2", .TangentShown = true, .AxesShown = false},
                  {.Formula = "", .CurvatureShown = false, .GridShown = true, .Normal = true}}};
    EXPECT_EQ(lesson, expected);
}

// The box counts UTF-16 code units: a character beyond the basic plane takes two.
TEST(LessonFile, TakesAFormulaAsLongAsTheBoxHolds) {
    const auto lessonOf = [](const std::string& formula) {
        return "[Vellorind-Lektion]\nVersion=1\n[Schritt 1]\nFormel=" + formula + "\n";
    };
    // Four bytes in UTF-8, one character, two UTF-16 units.
    const std::string wide = "\U0001D465"; // 𝑥, two units
    // The cases tell the ways of counting apart. Counted in bytes, the third would be one too
    // long, as É takes two. Counted in characters, the fifth would just fit; in UTF-16 units it is
    // one over the limit.
    const struct {
        std::string formula;
        bool fits;
    } cases[] = {
        {std::string(MostFormulaCharacters, 'X'), true},
        {std::string(MostFormulaCharacters + 1, 'X'), false},
        {std::string(MostFormulaCharacters - 1, 'X') + "É", true},
        {std::string(MostFormulaCharacters - 2, 'X') + wide, true},
        {std::string(MostFormulaCharacters - 1, 'X') + wide, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula.size());
        const TLessonReading reading = ReadLesson(lessonOf(c.formula));
        EXPECT_EQ(std::holds_alternative<TLesson>(reading), c.fits);
    }
}

TEST(LessonFile, ReadsTheMostStepsAndBytesItTakes) {
    TLesson lesson{.Name = "Lang"};
    lesson.Steps.resize(MostLessonSteps, TLessonStep{.Formula = "X"});
    std::string text = LessonText(lesson);
    // Makes sure that the resize below lengthens the text and does not cut steps off.
    ASSERT_LT(text.size(), MostLessonBytes);
    // Filled with blank lines to exactly the limit, which is still accepted; one byte more is the
    // size fault. The blank lines must add nothing to the last step.
    text.resize(MostLessonBytes, '\n');
    EXPECT_EQ(Read(text), lesson);
}

} // namespace
