/*
 * Converts between Windows-1252 bytes and QString, one byte for one UTF-16 unit. Both directions
 * share HighControls: UnicodeOf uses the byte as an index, ByteOf searches for the character and
 * turns its index back into a byte.
 */
#include "text_codec.h"

#include <array>

namespace {

// 0x80..0x9F, where Windows-1252 departs from Latin-1; 0 marks an unassigned byte.
constexpr std::array<char16_t, 32> HighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t UnicodeOf(unsigned char byte) {
    if (byte < 0x80 || byte > 0x9F) return byte;
    const char16_t mapped = HighControls[byte - 0x80];
    return mapped == 0 ? char16_t{byte} : mapped;
}

char ByteOf(char16_t unicode) {
    if (unicode < 0x80 || (unicode > 0x9F && unicode <= 0xFF)) return static_cast<char>(unicode);
    // U+20AC is found at index 0 and becomes 0x80. The 0 entries can't match, as character 0 has
    // already been returned.
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == unicode) return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

QString FromCp1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes)
        text.append(QChar(UnicodeOf(static_cast<unsigned char>(byte))));
    return text;
}

std::string ToCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text)
        bytes.push_back(ByteOf(c.unicode()));
    return bytes;
}
