/*
 * Decodes single-byte text into a QString one byte at a time: the 32 bytes from 0x80 to 0x9F go
 * through a table, and every other byte already equals its Unicode code point.
 */
#include "text_encoding.h"

#include <array>

namespace {

// Code points of 0x80 .. 0x9F; the five unassigned bytes keep their C1 code point.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString Windows1252ToQString(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (const char byte : text) {
        // Where plain char is signed, byte 0x80 would read as -128 without this cast and miss the
        // table range.
        const auto code = static_cast<unsigned char>(byte);
        const bool high = code >= 0x80 && code <= 0x9F;
        result.append(QChar(high ? HighControlRange[code - 0x80] : char16_t{code}));
    }
    return result;
}
