#pragma once
// The language the environment asks for, read as gettext reads it: for everything the program
// prints or draws without a window. Plain C++, for the command line.

#include "command_line/language.h"

// The variables that choose the language of messages, in the order they count; null where
// unset.
struct TLocaleVariables {
    const char* Language = nullptr; // LANGUAGE, a colon list of which the first entry counts
    const char* LcAll = nullptr;
    const char* LcMessages = nullptr;
    const char* Lang = nullptr;
};

// The variables of this process.
TLocaleVariables LocaleVariables();

// English if the first of the variables that is set and not empty names English ("en",
// "en_GB.UTF-8"), else German, the program's own language: "C" and "POSIX" too.
TLanguage LanguageOf(const TLocaleVariables& variables);
