#include "format/quoted_text.h"

#include "format/utf8_decoding.h"

#include <utility>

namespace {

// Most characters of a text that a message quotes.
constexpr int MaxQuotedCharacters = 80;

// `prefix` and `code` in `digits` hexadecimal digits: \x1B, \u009B.
std::string HexEscape(std::string_view prefix, unsigned code, int digits) {
    std::string escape(prefix);
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        escape += "0123456789ABCDEF"[(code >> shift) & 0xF];
    }
    return escape;
}

std::string EscapedControl(char32_t code) {
    switch (code) {
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    default: return code < 0x80 ? HexEscape("\\x", code, 2) : HexEscape("\\u", code, 4);
    }
}

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

// The character at `at` as a message shows it; moves `at` past it.
std::string Shown(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    const auto code = DecodeUtf8(text, at);
    if (!code) return HexEscape("\\x", static_cast<unsigned char>(text[at++]), 2);
    if (IsControl(*code)) return EscapedControl(*code);
    return std::string(text.substr(start, at - start));
}

// The shown characters of `text` and whether all of them fit.
std::pair<std::string, bool> ShownText(std::string_view text) {
    std::string shown;
    std::size_t at = 0;
    for (int count = 0; count < MaxQuotedCharacters && at < text.size(); ++count)
        shown += Shown(text, at);
    return {shown, at == text.size()};
}

} // namespace

std::string Quoted(std::string_view text) {
    const auto [shown, whole] = ShownText(text);
    return "'" + shown + (whole ? "'" : "'...");
}

std::string Escaped(std::string_view text) {
    const auto [shown, whole] = ShownText(text);
    return whole ? shown : shown + "...";
}
