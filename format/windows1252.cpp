/*
 * Maps Windows-1252 bytes to characters and back, and to capitals, with one table for the range
 * where code and byte differ.
 */
#include "format/windows1252.h"

#include <array>
#include <cstddef>

namespace {

// Characters of the bytes 0x80 .. 0x9F, where the code page departs from Latin-1.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool InHighControlRange(char32_t code) {
    return code >= 0x80 && code <= 0x9F;
}

} // namespace

char16_t Windows1252Character(unsigned char byte) {
    return InHighControlRange(byte) ? HighControlRange[byte - 0x80] : char16_t{byte};
}

char Windows1252Byte(char32_t character) {
    // Codes 0x80 to 0x9F must go through the table: 0x81 is found there and keeps its byte, while
    // 0x80 is not and gives '?'.
    if (character <= 0xFF && !InHighControlRange(character)) return static_cast<char>(character);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == character) return static_cast<char>(0x80 + i);
    }
    return '?';
}

char UpperCaseWindows1252(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    // These letters lie 0x20 above their capitals. 0xF7 is the division sign, which would
    // otherwise turn into the multiplication sign 0xD7.
    const bool latin =
        (code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7);
    if (latin) return static_cast<char>(code - 0x20);
    switch (code) {
    case 0x9A: return '\x8A'; // š
    case 0x9C: return '\x8C'; // œ
    case 0x9E: return '\x8E'; // ž
    case 0xFF: return '\x9F'; // ÿ
    default: return byte;
    }
}
