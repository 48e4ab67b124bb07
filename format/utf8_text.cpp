/*
 * Encodes code points as UTF-8, singly or from Windows-1252 bytes.
 */
#include "format/utf8_text.h"

#include "format/windows1252.h"

std::string Utf8(char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD; // no character on its own
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) return {byte(c)};
    if (c < 0x800) return {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
    // Three bytes carry 4, 6 and 6 bits: 0x20AC becomes E2 82 AC.
    if (c < 0x10000) {
        return {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
    }
    return {byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)), byte(0x80 | ((c >> 6) & 0x3F)),
            byte(0x80 | (c & 0x3F))};
}

// The result can be longer than the input, as bytes from 0x80 up become two or three.
std::string Utf8FromWindows1252(std::string_view bytes) {
    std::string text;
    for (const char b : bytes)
        text += Utf8(Windows1252Character(static_cast<unsigned char>(b)));
    return text;
}
