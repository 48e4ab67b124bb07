#pragma once
// The language a run of the program starts in.

#include "command_line/command_line.h"
#include "command_line/language.h"

// The one of --lang, for this run only. Without it the window starts in the language last
// chosen in it, and everything without a window (help, messages, a picture, a table) is in the
// language the environment asks for (environment_language.h): a script's worksheets and its
// messages do not change with what the window last showed.
TLanguage StartLanguage(const TCommandLine& commandLine);
