#include "command_line/environment_language.h"

#include <cstdlib>
#include <string_view>

namespace {

// "en" alone or before a territory, code set or modifier.
bool NamesEnglish(std::string_view locale) {
    return locale.starts_with("en") &&
           (locale.size() == 2 ||
            std::string_view("_.@").find(locale[2]) != std::string_view::npos);
}

// The first entry of LANGUAGE's colon list that is not empty; empty if there is none.
std::string_view FirstEntry(std::string_view list) {
    while (list.starts_with(':'))
        list.remove_prefix(1);
    return list.substr(0, list.find(':'));
}

} // namespace

TLocaleVariables LocaleVariables() {
    return {.Language = std::getenv("LANGUAGE"),
            .LcAll = std::getenv("LC_ALL"),
            .LcMessages = std::getenv("LC_MESSAGES"),
            .Lang = std::getenv("LANG")};
}

TLanguage LanguageOf(const TLocaleVariables& variables) {
    const std::string_view values[] = {
        FirstEntry(variables.Language ? variables.Language : ""),
        variables.LcAll ? variables.LcAll : "",
        variables.LcMessages ? variables.LcMessages : "",
        variables.Lang ? variables.Lang : "",
    };
    for (const std::string_view value : values) {
        if (!value.empty()) return NamesEnglish(value) ? TLanguage::English : TLanguage::German;
    }
    return TLanguage::German;
}
