/*
 * Chooses the language: the one named on the command line, else the saved one for the window, else
 * the environment's.
 */
#include "window/start_language.h"

#include "command_line/environment_language.h"
#include "settings.h"

TLanguage StartLanguage(const TCommandLine& commandLine) {
    if (commandLine.Language) return *commandLine.Language;
    if (commandLine.Action == TCommandLine::TAction::Start) return SavedLanguage();
    return LanguageOf(LocaleVariables());
}
