#pragma once
// Why a file cannot be read or written, and the reason as a sentence in the run's language.

#include "format/message_template.h"

// An errno value, or NotRegularFile; 0 is none.
using TFileFault = int;

// A path that names a pipe, a device or a socket where a regular file is needed.
inline constexpr TFileFault NotRegularFile = -1;

// The reason as a German sentence marked for translation (context "FileFault"); a reason the
// table does not hold is the system's own text.
TMessage FileFaultText(TFileFault fault);
