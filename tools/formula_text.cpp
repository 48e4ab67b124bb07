/*
 * Turns typed UTF-8 into the single-byte text the evaluator reads, and maps each of those bytes
 * back to the typed character. FormulaBytes and TypedCharacters must decide alike whether to
 * convert, or the positions would drift apart.
 */
#include "eval_tool.h"
#include "format/utf8_decoding.h"
#include "format/windows1252.h"
#include "portable/portable.h"

#include <algorithm>

namespace {

std::optional<std::string> Utf8ToWindows1252(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size();) {
        const auto code = DecodeUtf8(text, at);
        // One malformed sequence gives up the whole conversion, so FormulaBytes keeps the typed
        // bytes rather than a half-converted text.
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

std::string FormulaArgument(std::string_view typed) {
    std::string bytes = FormulaBytes(typed);
    portable::transform(bytes, bytes.begin(), UpperCaseWindows1252);
    return bytes;
}

std::u32string TypedCharacters(std::string_view typed) {
    const bool converted = MentionsFormulaLetters(typed);
    std::u32string characters;
    for (std::size_t at = 0; at < typed.size();) {
        const auto start = at;
        const auto code = DecodeUtf8(typed, at);
        if (!code) return {};
        // A euro sign typed beside É becomes one byte and counts once; without such a letter its
        // three bytes are kept, and it is repeated three times.
        characters.append(converted ? 1 : at - start, *code); // kept bytes all stand for it
    }
    return characters;
}
