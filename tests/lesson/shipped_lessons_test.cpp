// The lessons the package ships: each reads, and the evaluator reads each of their formulas.
#include "expr/fktint.h"
#include "format/utf8_decoding.h"
#include "format/windows1252.h"
#include "lesson/lesson_file.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <variant>

namespace {

// Opened as binary so that line ends reach the reader as they are in the file. A path that does
// not open gives an empty text and no failure here.
std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The formula as the formula box hands it to the evaluator: Windows-1252, in capitals.
std::string BoxFormula(std::string_view utf8) {
    std::string formula;
    // The loop has no step of its own: DecodeUtf8 moves the position past each character it reads.
    for (std::size_t at = 0; at < utf8.size();) {
        const auto code = DecodeUtf8(utf8, at);
        if (!code) {
            ADD_FAILURE() << "no UTF-8 in " << utf8;
            // Stops at the first bad sequence, with the part converted so far.
            return formula;
        }
        formula += UpperCaseWindows1252(Windows1252Byte(*code));
    }
    return formula;
}

TEST(ShippedLessons, ReadWithFormulasTheEvaluatorReads) {
    TEvaluator evaluator;
    const struct {
        const char* file;
        const char* name;
    } lessons[] = {
        {"kruemmung-von-parabeln.vellorind", "Krümmung von Parabeln"},
        {"wendepunkte-und-scheitel.vellorind", "Wendepunkte und Scheitel"},
    };
    for (const auto& shipped : lessons) {
        SCOPED_TRACE(shipped.file);
        const TLessonReading reading =
            ReadLesson(FileText(LESSONS_DIR "/" + std::string(shipped.file)));
        if (const auto* error = std::get_if<TLessonError>(&reading)) {
            ADD_FAILURE() << "line " << error->Line << ": " << GermanText(error->Message);
            // Goes on to the next lesson, so one that does not read does not hide the state of the
            // others.
            continue;
        }
        const TLesson& lesson = std::get<TLesson>(reading);
        EXPECT_EQ(lesson.Name, shipped.name);
        for (const TLessonStep& step : lesson.Steps) {
            // Only a syntax status fails. A formula with no value at one of these points may end
            // in another status and still pass.
            for (const double x : {-2.5, 0.0, 1.0}) {
                SCOPED_TRACE(step.Formula + " at " + std::to_string(x));
                evaluator.EvaluateFormula(BoxFormula(step.Formula), x);
                EXPECT_NE(evaluator.State.EvalStatus, esSyntax);
            }
        }
    }
}

} // namespace
