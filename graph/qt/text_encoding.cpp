/*
 * Converts between Qt strings and Windows-1252 bytes or 32-bit characters, one UTF-16 unit at a
 * time, so each result has as many elements as its input.
 */
#include "qtgraph/text_encoding.h"

#include "format/windows1252.h"

QString FromCp1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes)
        text.append(QChar(Windows1252Character(static_cast<unsigned char>(byte))));
    return text;
}

std::u32string TypedCharacters(const QString& text) {
    std::u32string typed;
    typed.reserve(static_cast<std::size_t>(text.size()));
    // A character beyond U+FFFF arrives as two surrogates and stays two entries.
    for (const QChar c : text)
        typed.push_back(c.unicode());
    return typed;
}

std::string ToCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text)
        bytes.push_back(Windows1252Byte(c.unicode()));
    return bytes;
}

QString UpperCasedFormula(const QString& text) {
    QString upper = text;
    for (QChar& c : upper) {
        const char byte = Windows1252Byte(c.unicode());
        // A '?' from any other character means it has no byte, so it is kept rather than replaced.
        if (byte == '?' && c != u'?') continue; // outside the code page
        c = QChar(Windows1252Character(static_cast<unsigned char>(UpperCaseWindows1252(byte))));
    }
    return upper;
}
