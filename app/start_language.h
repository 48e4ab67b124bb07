#pragma once
// The language a run of the program starts in.

#include "command_line.h"
#include "language.h"

// The one of --lang, for this run only. Without it the window starts in the language last
// chosen in it, and a picture or a table is in German: a script's worksheets stay the same
// whatever the window last showed.
TLanguage StartLanguage(const TCommandLine& commandLine);
