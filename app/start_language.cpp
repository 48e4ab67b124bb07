/*
 * Picks the starting language: --lang wins, and only a window start consults the saved one.
 */
#include "start_language.h"

#include "settings.h"

TLanguage StartLanguage(const TCommandLine& commandLine) {
    if (commandLine.Language) return *commandLine.Language;
    const bool window = commandLine.Action == TCommandLine::TAction::Start;
    return window ? SavedLanguage() : TLanguage::German;
}
