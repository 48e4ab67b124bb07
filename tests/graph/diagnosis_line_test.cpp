// What the pass says about a formula it could not read as written or that fails where it is
// drawn: one red line under the results, and "nicht definiert" for readouts without a value.
#include "expr/fktint.h"
#include "pass/drawing_pass.h"
#include "pass_rendering.h"
#include "qtgraph/picture_painting.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A copy of what the tests compare in a text step, independent of the picture it came from.
struct TTextLine {
    TPoint topLeft;
    std::string text;
    TColour colour;
};

// The texts are taken from the picture's steps and stay in drawing order.
struct TDiagnosedPass {
    TPlotPicture picture;
    TPassReport report;
    std::vector<TTextLine> texts;
};

// The texts are collected from pass.picture, because drawn.picture has already been moved from at
// that point.
TDiagnosedPass Draw(const TPassInputs& inputs) {
    TPicturePass drawn = RenderPicture(inputs);
    TDiagnosedPass pass{std::move(drawn.picture), std::move(drawn.report), {}};
    for (const TDrawStep& step : pass.picture.Steps)
        if (const auto* text = std::get_if<TText>(&step))
            pass.texts.push_back({text->TopLeft, text->Text, text->Colour});
    return pass;
}

// The formula holds one byte per character, so π arrives in it as "?"; typed carries the Unicode
// text, as in "?*X" beside U"π*X".
TPassInputs WithFormula(std::string formula, std::u32string typed = {}) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = std::move(formula);
    inputs.Typed = std::move(typed);
    return inputs;
}

// The same failing formula gets another ending with the gaps on: SQRT(X) is "dort ausgespart"
// instead of "dort als 0 gezeichnet".
TPassInputs WithGaps(std::string formula) {
    TPassInputs inputs = WithFormula(std::move(formula));
    inputs.GapsShown = true;
    return inputs;
}

// The colour is how these tests recognise the diagnosis, so another text drawn in this red would
// be counted as one.
constexpr TColour Red{255, 0, 0};

std::vector<TTextLine> RedLines(const TDiagnosedPass& pass) {
    std::vector<TTextLine> red;
    for (const TTextLine& line : pass.texts)
        if (line.colour == Red) red.push_back(line);
    return red;
}

// Each expected text is only a fragment of the line. The position in "X**2" counts from one, so
// the stars start at 2. For SQRT(X)+1 the root's substitute 0 gives 1, which lies inside the plot,
// hence the wording about substitutes.
TEST(DiagnosisLine, SaysWhatIsWrongInOneRedLineUnderTheResults) {
    const struct {
        const char* name;
        TPassInputs inputs;
        std::string line;
    } cases[] = {
        {"power with stars", WithFormula("X**2"), "\u201E**\u201C an Stelle 2"},
        {"exponent", WithFormula("-EXP(X)*1E3"), "keinen Exponenten"},
        {"missing operator", WithFormula("2X"), "fehlt ein Operator"},
        {"empty", WithFormula(""), "Die Formel ist leer"},
        {"pi as typed", WithFormula("?*X", U"\u03C0*X"), "f\u00FCr \u03C0 schreibe PI"},
        {"undefined on a share", WithFormula("LN(X)"), "nicht definiert (z. B. x = "},
        {"drawn as the language's 0", WithFormula("SQRT(X)"), "), dort als 0 gezeichnet"},
        {"left out", WithGaps("SQRT(X)"), "), dort ausgespart"},
        // The language's substitutes where f fails: 1e10 far off the plot, 1 inside it.
        {"off the plot", WithFormula("1/X"), "), dort nicht gezeichnet"},
        {"off the plot too", WithFormula("1/(X-X)-5"), "), dort nicht gezeichnet"},
        {"drawn as substitutes", WithFormula("SQRT(X)+1"), "), dort mit Ersatzwerten gezeichnet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TDiagnosedPass pass = Draw(c.inputs);
        const std::vector<TTextLine> red = RedLines(pass);
        // The checks below read red[0], so the case must end here when there is no line.
        ASSERT_EQ(red.size(), 1u);
        EXPECT_NE(red[0].text.find(c.line), std::string::npos) << red[0].text;
        // Text lines are 18 rows apart: the formula at 10, the results at 28 and 46, so the
        // diagnosis starts at 64.
        EXPECT_EQ(red[0].topLeft, (TPoint{10, 64}));
        // The report carries the same text as the drawn line, so a caller can show it without
        // searching the picture.
        EXPECT_EQ(pass.report.Diagnosis, red[0].text);
    }
}

// The formula line shows π as typed, not the "?" the code page holds for it.
TEST(FormulaLine, ShowsTheFormulaAsTyped) {
    const TDiagnosedPass pass = Draw(WithFormula("?*X", U"\u03C0*X"));
    bool found = false;
    for (const TDrawStep& step : pass.picture.Steps)
        if (const auto* text = std::get_if<TText>(&step))
            found = found || text->Text == "Y = \u03C0*X";
    EXPECT_TRUE(found);
}

// X*SIN(X+1) has a value at each x, so neither reading nor drawing it gives anything to report.
TEST(DiagnosisLine, NoneForASoundFormulaAndThePictureIsThePlainPass) {
    const TPassInputs inputs = WithFormula("X*SIN(X+1)");
    const TDiagnosedPass pass = Draw(inputs);
    EXPECT_TRUE(RedLines(pass).empty());
    EXPECT_TRUE(pass.report.Diagnosis.empty());
    // Comparing the images also catches a leftover mark that is not red text, which RedLines would
    // miss.
    EXPECT_EQ(PictureImage(pass.picture), RenderPass(inputs).image);
}

TEST(DiagnosisLine, ComesUnderTheExtrasAndIsCutAtThePlotsWidth) {
    // At a width of 150 pixels the message does not fit and must end in an ellipsis. The circle's
    // readout takes the row at 64, which moves the diagnosis on by 18 to 82.
    TPassInputs inputs = WithFormula("SINN(X)+" + std::string(200, 'Q'));
    inputs.OsculatingCircleShown = true;
    inputs.Width = 150;
    const TDiagnosedPass pass = Draw(inputs);
    const std::vector<TTextLine> red = RedLines(pass);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].topLeft, (TPoint{10, 82})) << "under the circle's readout";
    // The ellipsis takes three bytes in UTF-8, so the last character is read through QString;
    // back() on the std::string would give only its last byte.
    EXPECT_EQ(QString::fromStdString(red[0].text).back(), QChar(u'\u2026'));
}

TEST(Readouts, SayNichtDefiniertForValuesThatAreNoNumbers) {
    // Minus a number too long for a double: minus infinity, which no limit holds back.
    TPassInputs inputs = WithFormula("0-1" + std::string(400, '0'));
    // The two texts looked for below belong to the result lines, which are drawn only with this
    // switch on.
    inputs.ResultsShown = true;
    const TDiagnosedPass pass = Draw(inputs);
    std::vector<std::string> texts;
    for (const TTextLine& line : pass.texts)
        texts.push_back(line.text);
    // The function is minus infinity throughout, and the difference of two such values is NaN, so
    // the slope has no number to show.
    EXPECT_NE(std::ranges::find(texts, "Anstieg der Tangente = nicht definiert"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "Tangente y = nicht definiert"), texts.end());
}

} // namespace
