// A lesson written by hand and saved again: its comments are a teacher's notes, so an unchanged
// lesson comes back byte for byte, and in a changed one every comment stays above its key.
#include "lesson/lesson_file.h"
#include "lesson/open_lesson.h"
#include "lesson_samples.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace {

// Spelling varies from line to line: blanks round "=" or none, JA and ja, "#" and ";" comments, a
// decimal comma. Writing the values out afresh would alter several lines, so getting this text
// back shows that lines are carried over. The expected text in the second test repeats it, so an
// edit here needs the same edit there.
const std::string HandWritten = "# Parabeln für die 10a\n"
                                "; zuerst die Normalparabel\n"
                                "\n"
                                "[Vellorind-Lektion]\n"
                                "Version = 1\n"
                                "# der Name steht in der Titelleiste\n"
                                "Name = Parabeln\n"
                                "\n"
                                "[Schritt 1]\n"
                                "# die Normalparabel\n"
                                "Formel = X^2\n"
                                "# A rechts vom Scheitel\n"
                                "A = 25\n"
                                "Tangente = JA\n"
                                "\n"
                                "# jetzt gestreckt, im Ausschnitt\n"
                                "[Schritt 2]\n"
                                "Formel=2*X^2\n"
                                "; so nah heran\n"
                                "Ausschnitt = 2 0 0,5\n"
                                "ZoomenUndVerschieben=ja\n"
                                "# Ende\n";

// Pairs the text with the lesson read from it, as a file just opened would hold them. A text that
// does not read is reported with its line and gives an empty lesson, so the calling test runs on
// and its comparisons may fail too.
TLessonFile Read(const std::string& text) {
    const TLessonReading reading = ReadLesson(text);
    if (const auto* error = std::get_if<TLessonError>(&reading)) {
        ADD_FAILURE() << "line " << error->Line << ": " << GermanText(error->Message);
        return {text, {}};
    }
    return {text, std::get<TLesson>(reading)};
}

// Expects bare LF line ends: a text that already has CRLF would get a second CR before each LF.
std::string CrLf(const std::string& text) {
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

TEST(LessonRewriting, GivesAnUnchangedLessonBackByteForByte) {
    // The last two characters are the final CR and LF, so this text ends in "# Ende" with no line
    // end. The cut of two fits only the CRLF form.
    std::string unended = CrLf(HandWritten);
    unended.resize(unended.size() - 2);
    for (const std::string& text : {HandWritten, "\xEF\xBB\xBF" + CrLf(HandWritten), unended}) {
        SCOPED_TRACE(text.substr(0, 6));
        const TLessonFile file = Read(text);
        EXPECT_EQ(LessonText(file.Lesson, file), text);
        // The inner parentheses keep the macro from splitting its argument at the comma between
        // the braces.
        EXPECT_FALSE((TOpenLesson{file.Lesson, file}.Unsaved()));
    }
}

// The entries that changed are rewritten where they stand, a key a step gains follows its last
// entry, a lost view's entry goes, and a new step follows the end.
TEST(LessonRewriting, KeepsEveryCommentAboveItsKeyInAChangedLesson) {
    const TLessonFile file = Read(HandWritten);
    // A copy, so file keeps the state that was read and the changes show against it.
    TLesson changed = file.Lesson;
    changed.Name = "Parabeln und mehr";
    // Steps count from 0, the sections from 1: Steps[0] is [Schritt 1], whose "A = 25" becomes
    // "A=50".
    changed.Steps[0].TrackPos1 = 50;
    changed.Steps[0].TangentShown = false;
    // The sample has no line for this, so "Gitter=ja" is new and lands after Tangente, ahead of
    // the blank line.
    changed.Steps[0].GridShown = true;
    // Takes out "Ausschnitt = 2 0 0,5" but not the note above it, which then stands over
    // ZoomenUndVerschieben.
    changed.Steps[1].View.reset();
    changed.Steps.push_back({.Formula = "X^3"});
    // A rewritten entry loses the blanks round "=", an untouched one keeps them: "Name=Parabeln
    // und mehr" beside "Formel = X^2".
    const std::string kept = "# Parabeln für die 10a\n"
                             "; zuerst die Normalparabel\n"
                             "\n"
                             "[Vellorind-Lektion]\n"
                             "Version = 1\n"
                             "# der Name steht in der Titelleiste\n"
                             "Name=Parabeln und mehr\n"
                             "\n"
                             "[Schritt 1]\n"
                             "# die Normalparabel\n"
                             "Formel = X^2\n"
                             "# A rechts vom Scheitel\n"
                             "A=50\n"
                             "Tangente=nein\n"
                             "Gitter=ja\n"
                             "\n"
                             "# jetzt gestreckt, im Ausschnitt\n"
                             "[Schritt 2]\n"
                             "Formel=2*X^2\n"
                             "; so nah heran\n"
                             "ZoomenUndVerschieben=ja\n"
                             "# Ende\n"
                             "\n"
                             "[Schritt 3]\n"
                             "Formel=X^3\n";
    const std::string text = LessonText(changed, file);
    // Compares only the start, since the new step may have more entries after its formula; reading
    // the whole text back covers those.
    EXPECT_EQ(text.substr(0, kept.size()), kept);
    EXPECT_EQ(Read(text).Lesson, changed);
    EXPECT_TRUE((TOpenLesson{changed, file}.Unsaved()));

    // The changed lesson came from the LF text and is now written against the CRLF file, so the
    // line ends have to come from the file and not from the lesson.
    const TLessonFile crlf = Read(CrLf(HandWritten));
    EXPECT_EQ(LessonText(changed, crlf).substr(0, CrLf(kept).size()), CrLf(kept))
        << "new lines end as the file's do";
}

// A file whose last line ends in a lone CR: the lines written after it must not carry that
// CR into its value.
TEST(LessonRewriting, EndsALastLineThatEndsInACarriageReturn) {
    const TLessonFile file = Read(CrLf(HandWritten) + "[Schritt 3]\r\nFormel=X^3\r");
    TLesson changed = file.Lesson;
    changed.Steps.push_back({.Formula = "X"});
    // Compares lessons and not texts, so it holds however the open line gets its end: step 3 must
    // still read X^3 and step 4 X.
    EXPECT_EQ(Read(LessonText(changed, file)).Lesson, changed);
}

TEST(LessonRewriting, ANewLessonIsUnsavedUntilItHasAFile) {
    TOpenLesson lesson{{.Name = "neu", .Steps = {{.Formula = "X"}}}, {}};
    EXPECT_TRUE(lesson.Unsaved());
    EXPECT_EQ(lesson.Text(), LessonText(lesson.Lesson));
    // Stands for a save: the text just written and the lesson it was written from become the file.
    lesson.File = TLessonFile{lesson.Text(), lesson.Lesson};
    EXPECT_FALSE(lesson.Unsaved());
    // Changes the open lesson only; the copy inside File stays as saved, so the two differ again.
    lesson.Lesson.Steps.push_back({.Formula = "X^2"});
    EXPECT_TRUE(lesson.Unsaved());
}

} // namespace
