/*
 * Completes a typed file name with its extension, then looks whether that path is taken.
 */
#include "format/save_target.h"

#include <algorithm>
#include <filesystem>

namespace {

char LowerCaseAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EndsInExtension(std::string_view name, std::string_view extension) {
    // The length test comes first, as the index of the dot would otherwise wrap below zero.
    if (name.size() <= extension.size() || name[name.size() - extension.size() - 1] != '.')
        return false;
    const std::string_view end = name.substr(name.size() - extension.size());
    return std::equal(end.begin(), end.end(), extension.begin(), extension.end(),
                      [](char a, char b) { return LowerCaseAscii(a) == LowerCaseAscii(b); });
}

bool SomethingAt(const std::string& path) {
    std::error_code error;
    // A path built from char8_t is read as UTF-8 on every platform, while plain char follows the
    // native encoding on Windows.
    const std::u8string bytes(path.begin(), path.end());
    return std::filesystem::exists(std::filesystem::symlink_status(bytes, error));
}

} // namespace

TSaveTarget SaveTarget(std::string_view typed, std::string_view extension) {
    std::string path(typed);
    if (!EndsInExtension(typed, extension)) {
        if (!path.ends_with('.')) path += '.';
        path += extension;
    }
    // Must be asked before the path is moved into the result.
    const bool there = SomethingAt(path);
    return {std::move(path), there};
}
