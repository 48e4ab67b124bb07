/*
 * Checks the conversion between single Windows-1252 bytes and Unicode characters, and the capitals
 * of letters held as such bytes. The round trip covers all 256 bytes, while the tables fix single
 * values, which a round trip alone would not do.
 */
#include "format/windows1252.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

TEST(Windows1252, EveryByteSurvivesTheWayThereAndBack) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const char16_t character = Windows1252Character(static_cast<unsigned char>(byte));
        EXPECT_EQ(static_cast<unsigned char>(Windows1252Byte(character)), byte);
    }
}

// 0x81 and 0x9D have no character in the code page and map to the controls of the same number,
// which keeps the round trip free of loss.
TEST(Windows1252, BytesReadAsTheCodePageSays) {
    const struct {
        unsigned char byte;
        char16_t character;
    } cases[] = {
        {'X', u'X'},       {0x80, u'\u20AC'}, {0x8A, u'\u0160'}, {0x9F, u'\u0178'},
        {0xB7, u'\u00B7'}, {0xC9, u'\u00C9'}, {0xFF, u'\u00FF'}, {0x81, u'\u0081'},
        {0x9D, u'\u009D'}, {0x96, u'\u2013'}, {0x00, u'\0'},
    };
    for (const auto& c : cases) {
        // As an int the byte is traced as a number, not as a raw character.
        SCOPED_TRACE(int{c.byte});
        EXPECT_EQ(Windows1252Character(c.byte), c.character);
    }
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // U+0080 and U+009F are C1 controls whose bytes the code page gives to € and Ÿ.
    for (const char32_t outside : {U'\u0080', U'\u009F', U'\u0100', U'\u03C0', U'\u221A', U'\u2212',
                                   U'\uFFFF', U'\U0001F600'}) {
        // U+1F600 needs more than 16 bits, hence char32_t; cut to 16 bits it would be another
        // character.
        SCOPED_TRACE(static_cast<unsigned>(outside));
        EXPECT_EQ(Windows1252Byte(outside), '?');
    }
}

} // namespace

namespace {

// Exactly the letters with a capital in the code page become capitals.
TEST(Windows1252, UpperCasesTheLettersItHasCapitalsFor) {
    // Subtracting 0x20 suits 0xE9 (é to É) but would turn ÷ (0xF7) into × (0xD7) and ÿ (0xFF) into
    // ß (0xDF).
    const std::pair<unsigned char, unsigned char> cases[] = {
        {'a', 'A'},   {'z', 'Z'},   {'X', 'X'},   {'1', '1'},   {0xE9, 0xC9}, {0xE4, 0xC4},
        {0xFE, 0xDE}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}, {0xDF, 0xDF},
        {0xF7, 0xF7}, {0xB5, 0xB5}, {0xB7, 0xB7}, {0xC9, 0xC9}};
    for (const auto& [lower, upper] : cases) {
        EXPECT_EQ(static_cast<unsigned char>(UpperCaseWindows1252(static_cast<char>(lower))), upper)
            << int(lower);
    }
}

} // namespace
