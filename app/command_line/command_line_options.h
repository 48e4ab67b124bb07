#pragma once
// The options of the command line, one table: each option's names, the names of its values,
// its line in the help and what it sets.

#include "command_line/command_line.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* CommandLineContext = "CommandLine"; // as the texts are marked

// A step number beyond any lesson, which the reading of the lesson then refuses by its count.
inline constexpr int MostLessonStepNumber = 1000000;

// Why an option's values are no good; nothing when they are.
using TComplaint = std::optional<TMessage>;

// A text of the context "CommandLine" with its arguments.
TMessage Said(const char* text, std::vector<std::string> arguments = {});

// The arguments an option takes, as many as it has values.
using TValues = std::span<const std::string>;

// Sets what an option asks for; a complaint when its values are no good.
using TApply = TComplaint (*)(TCommandLine& commandLine, TValues values);

// What an option is used by: both a picture and a table, or only one of them.
enum class TUsedBy { Both, Picture, Table };

// One option: its names, the names of its values (a word for each, one blank apart, empty when
// it takes none), its line in the help, what it sets, and what uses it. The names of the values
// and the line are texts to translate.
struct TOption {
    std::string_view Name;
    std::string_view ShortName; // empty when there is none
    const char* Value;
    const char* Help;
    TApply Apply;
    TUsedBy UsedBy = TUsedBy::Both;
};

// How many values the option takes: the words of its Value.
std::size_t ValueCount(const TOption& option);

// --help, --version and --lang, then the options that draw without a window.
bool IsDrawingOption(const TOption& option);

// Every option, in the order of the help.
std::span<const TOption> CommandLineOptions();

// The option of "--name" or "-n"; nothing for an argument that is none.
const TOption* FindOption(std::string_view arg);
