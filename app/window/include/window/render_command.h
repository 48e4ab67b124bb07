#pragma once
// vellorind --render and --table: one picture or one value table, drawn as the window would
// draw it, without a window.

#include "command_line/command_line.h"
#include "layers/pass_inputs.h"

#include <iosfwd>

// The inputs of the window's pass for what the request describes: its formula forced to upper
// case as the formula box does, its plot of the requested size, showing the requested ranges.
TPassInputs RenderInputs(const TRenderRequest& request);

// Draws what the command line asks for, a lesson's step filling in what it does not name, and
// writes it. Returns the exit status: 0 written, 1 when the file cannot be written, 2 for a file
// type there is no picture of or a lesson that cannot be read; why goes to `err`, in the
// language in use. Needs a QGuiApplication.
int RunRender(const TCommandLine& commandLine, std::ostream& err);
