#pragma once
// The program's command line, read before any window exists: --help and --version answer on
// standard output, --render and --table draw a picture or a value table without a window, --lang
// chooses the language of the texts for the run, and an argument the program does not know ends
// it with a message. Its texts are German templates of the context "CommandLine"
// (format/message_template.h), put into the run's language as they are written.

#include "command_line/language.h"
#include "format/message_template.h"
#include "layers/pass_inputs.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <string>

// A picture or a value table to make without a window, as the built-in configuration starts
// unless the options say otherwise.
struct TRenderRequest {
    std::string File;
    std::string Formula = "X*SIN(X+1)"; // UTF-8, as typed
    double Scale = 1;                   // of a PNG
    std::optional<double> Step;         // of a value table; none: every column
    std::string Lesson;                 // a lesson file, whose step fills in what is not named
    int LessonStep = 1;                 // from 1
    // The part of the plane to show, at one scale for both axes; none: the lesson step's view
    // or the design's.
    std::optional<TWorldRect> View;
    // What the command line names itself, which a lesson's step does not change.
    struct TNamed {
        bool Formula = false;
        bool Position = false;
        bool Shown = false; // --show: the check boxes and the extras
        bool Background = false;
        bool Axes = false;
    } Named;
    // What to draw, as the window's controls would set it; the formula goes in when drawn.
    TPassInputs Plot{.TrackPos1 = 0,
                     .CurvatureShown = true,
                     .GraphPaperShown = true,
                     .AxesShown = true,
                     .Width = 826,
                     .Height = 672};
};

// What the command line asks of the program.
struct TCommandLine {
    enum class TAction { Start, ShowHelp, ShowVersion, Render, Table, Refuse };
    TAction Action = TAction::Start;
    TMessage Complaint; // why the command line is refused
    TRenderRequest Render;
    std::optional<TLanguage> Language; // --lang
};

// Reads the arguments after the program name. --help and --version win over everything else
// on the line, the last of them over the other; otherwise any unknown argument, bad value or
// missing one (an option's name is never a value), a drawing's option with a value given
// twice, both --render and --table, or an option the drawing does not use (--step for a
// picture, --view for a table) refuse the line. One argument that names a *.vellorind file is
// a lesson to open, as --lesson names one to draw.
TCommandLine ParseCommandLine(std::span<const std::string> args);

// A message in the language of the run; GermanText leaves it in German.
using TTranslate = std::string (*)(const TMessage& message);

// Answers a command line that neither starts the window nor draws, and returns the exit
// status: 0 done, 1 when the answer cannot be written, 2 refused. Nothing otherwise.
std::optional<int> AnswerCommandLine(const TCommandLine& commandLine, std::ostream& out,
                                     std::ostream& err, TTranslate translate);
