#pragma once
// The options of the command line, one table: each option's names, the name of its value, its
// line in the help and what it sets.

#include "command_line/command_line.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* CommandLineContext = "CommandLine"; // as the texts are marked

// A step number beyond any lesson, which the reading of the lesson then refuses by its count.
inline constexpr int MostLessonStepNumber = 1000000;

// Why an option's value is no good; nothing when it is.
using TComplaint = std::optional<TMessage>;

// A text of the context "CommandLine" with its arguments.
TMessage Said(const char* text, std::vector<std::string> arguments = {});

// Sets what an option asks for; a complaint when its value is no good.
using TApply = TComplaint (*)(TCommandLine& commandLine, std::string_view value);

// One option: its names, the name of its value (empty when it takes none), its line in the
// help, and what it sets. The name of the value and the line are texts to translate.
struct TOption {
    std::string_view Name;
    std::string_view ShortName; // empty when there is none
    const char* Value;
    const char* Help;
    TApply Apply;
};

bool TakesValue(const TOption& option);

// --help, --version and --lang, then the options that draw without a window.
bool IsDrawingOption(const TOption& option);

// Every option, in the order of the help.
std::span<const TOption> CommandLineOptions();

// The option of "--name" or "-n"; nothing for an argument that is none.
const TOption* FindOption(std::string_view arg);
