#pragma once
// The languages of the program's texts: German, the language of the sources and of the design,
// and English. Plain C++, for the command line as well.

#include <optional>
#include <string_view>

enum class TLanguage { German, English };

// "de" or "en", as --lang and the settings name them.
constexpr std::string_view LanguageCode(TLanguage language) {
    return language == TLanguage::English ? "en" : "de";
}

constexpr std::optional<TLanguage> LanguageNamed(std::string_view code) {
    for (const TLanguage language : {TLanguage::German, TLanguage::English})
        if (LanguageCode(language) == code) return language;
    return std::nullopt;
}

// The decimal comma is the German display convention; English numbers take a point.
constexpr char DecimalMarkOf(TLanguage language) {
    return language == TLanguage::English ? '.' : ',';
}
