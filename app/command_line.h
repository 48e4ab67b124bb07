#pragma once
// The program's command line, read before any window exists: --help and --version answer on
// standard output, and an argument the program does not know ends it with a message.

#include <iosfwd>
#include <optional>
#include <span>
#include <string>

// What the command line asks of the program.
struct TCommandLine {
    enum class TAction { Start, ShowHelp, ShowVersion, Refuse };
    TAction Action = TAction::Start;
    std::string Complaint; // why the command line is refused
};

// Reads the arguments after the program name. Options apply in order, so the last of
// --help and --version wins; any unknown argument refuses the whole line.
TCommandLine ParseCommandLine(std::span<const std::string> args);

// Answers a command line that does not start the window and returns the exit status: 0 done,
// 1 when the answer cannot be written, 2 refused. Nothing when the window is to start.
std::optional<int> AnswerCommandLine(const TCommandLine& commandLine, std::ostream& out,
                                     std::ostream& err);
