#include "result_texts.h"
#include "text_encoding.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(FormatSigned, GivesEveryNonNegativeNumberAPlus) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "+0"},     {0.5, "+0,5"},     {2, "+2"},      {1234.56, "+1234,56"},
        {-10, "-10"},  {-0.125, "-0,13"}, {-0.004, "+0"}, {-0.0, "+0"},
        {1e-20, "+0"}, {-0.005, "-0,01"}, {9.999, "+10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatSigned(c.value), c.text);
    }
}

TEST(ResultTexts, SlopeAndEquationRead) {
    EXPECT_EQ(SlopeText(0.8521), "Anstieg der Tangente = 0,85");
    EXPECT_EQ(SlopeText(-0.004), "Anstieg der Tangente = 0");
    EXPECT_EQ(TangentEquationText(0.8521, 0), "Tangente y = 0,85 x +0");
    EXPECT_EQ(TangentEquationText(2.02, -1.0201), "Tangente y = 2,02 x -1,02");
    EXPECT_EQ(TangentEquationText(-3, 0.5), "Tangente y = -3 x +0,5");
}

TEST(Windows1252, MapsEveryByteToItsCharacter) {
    const struct {
        const char* bytes;
        const char16_t* text;
    } cases[] = {
        {"X*SIN(X+1)", u"X*SIN(X+1)"},
        {"\x80", u"\u20AC"},
        {"3\xB7X", u"3\u00B7X"},
        {"\xC9^X", u"\u00C9^X"},
        {"\x8A\x9F\xFF", u"\u0160\u0178\u00FF"},
        {"\x81\x9D", u"\u0081\u009D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Windows1252ToQString(c.bytes), QString::fromUtf16(c.text));
    }
}

} // namespace
