#pragma once
// The text of --help, in the language of the run.

#include "command_line/command_line.h"

#include <iosfwd>

void WriteHelp(std::ostream& out, TTranslate translate);
