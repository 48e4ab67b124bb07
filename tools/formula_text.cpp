#include "eval_tool.h"
#include "format/windows1252.h"

#include <cstdint>

namespace {

// Decodes one UTF-8 sequence at `at`; nothing when it is malformed, overlong or a surrogate.
std::optional<char32_t> DecodeOne(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80   ? 1
                       : lead < 0xC2 ? 0
                       : lead < 0xE0 ? 2
                       : lead < 0xF0 ? 3
                       : lead < 0xF5 ? 4
                                     : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    at += length;
    return code;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size();) {
        const auto code = DecodeOne(text, at);
        if (!code) return std::nullopt;
        bytes += Windows1252Byte(*code);
    }
    return bytes;
}

bool MentionsFormulaLetters(std::string_view text) {
    return text.find("\xC3\x89") != std::string_view::npos || // É
           text.find("\xC2\xB7") != std::string_view::npos || // ·
           text.find("\xC3\xA9") != std::string_view::npos;   // é
}

} // namespace

std::string FormulaBytes(std::string_view typed) {
    if (!MentionsFormulaLetters(typed)) return std::string(typed);
    return Utf8ToWindows1252(typed).value_or(std::string(typed));
}
