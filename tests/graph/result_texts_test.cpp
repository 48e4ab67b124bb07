/*
 * Checks the German lines that report slope and tangent, whose numbers are rounded to two decimals
 * and take a decimal comma, and the code-page conversion of texts in both directions.
 */
#include "qtgraph/text_encoding.h"
#include "result_texts.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ResultTexts, SlopeAndEquationRead) {
    EXPECT_EQ(SlopeText(0.8521), "Anstieg der Tangente = 0,85");
    // -0.004 rounds to zero at two decimals, and the minus sign must go with it: the text ends in
    // 0, not in -0.
    EXPECT_EQ(SlopeText(-0.004), "Anstieg der Tangente = 0");
    EXPECT_EQ(TangentEquationText(0.8521, 0), "Tangente y = 0,85 x +0");
    EXPECT_EQ(TangentEquationText(2.02, -1.0201), "Tangente y = 2,02 x -1,02");
    EXPECT_EQ(TangentEquationText(-3, 0.5), "Tangente y = -3 x +0,5");
}

// The window and the plot convert through the code page's one table.
TEST(TextEncoding, BytesRoundTripThroughUnicodeAndForeignCharactersBecomeQuestionMarks) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte.push_back(static_cast<char>(byte));
    EXPECT_EQ(ToCp1252(FromCp1252(everyByte)), everyByte);
    EXPECT_EQ(FromCp1252("\x80\xB7\xC9"), QString::fromUtf16(u"\u20AC\u00B7\u00C9"));
    EXPECT_EQ(ToCp1252(QString::fromUtf16(u"\u03C0*X+\u221A2")), "?*X+?2");
}

} // namespace
