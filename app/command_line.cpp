#include "command_line.h"

#include "vellorind/version.h"

#include <algorithm>
#include <ostream>
#include <string_view>

namespace {

using TAction = TCommandLine::TAction;

// One option: its names, its line in the help, and what it sets.
struct TOption {
    std::string_view Name;
    std::string_view ShortName; // empty when there is none
    std::string_view Help;
    void (*Apply)(TCommandLine& commandLine);
};

constexpr TOption Options[] = {
    {"--help", "-h", "show this help and end",
     [](TCommandLine& commandLine) { commandLine.Action = TAction::ShowHelp; }},
    {"--version", "", "show the version and end",
     [](TCommandLine& commandLine) { commandLine.Action = TAction::ShowVersion; }},
};

const TOption* FindOption(std::string_view arg) {
    const auto* option = std::find_if(std::begin(Options), std::end(Options), [&](const auto& o) {
        return arg == o.Name || (!o.ShortName.empty() && arg == o.ShortName);
    });
    return option == std::end(Options) ? nullptr : option;
}

TCommandLine Refused(const std::string& arg) {
    const bool isOption = arg.size() > 1 && arg[0] == '-';
    return {TAction::Refuse, (isOption ? "unknown option '" : "unexpected argument '") + arg + "'"};
}

// "-h, --help" or "    --version", padded so that the help texts line up.
std::string OptionColumn(const TOption& option) {
    constexpr std::size_t Width = 16;
    std::string names = option.ShortName.empty() ? "    " : std::string(option.ShortName) + ", ";
    names += option.Name;
    names.resize(std::max(Width, names.size() + 2), ' ');
    return names;
}

void WriteHelp(std::ostream& out) {
    out << "Usage: vellorind [OPTION]\n"
           "Draws the graph of a function y = f(x), the tangent at a point A and the curvature\n"
           "of the graph; without options it opens the window.\n\n";
    for (const auto& option : Options) {
        out << "  " << OptionColumn(option) << option.Help << '\n';
    }
    out << "\nQt takes its settings from the environment, for example QT_QPA_PLATFORM.\n";
}

} // namespace

TCommandLine ParseCommandLine(std::span<const std::string> args) {
    TCommandLine commandLine;
    for (const auto& arg : args) {
        const TOption* option = FindOption(arg);
        if (!option) return Refused(arg);
        option->Apply(commandLine);
    }
    return commandLine;
}

std::optional<int> AnswerCommandLine(const TCommandLine& commandLine, std::ostream& out,
                                     std::ostream& err) {
    switch (commandLine.Action) {
    case TAction::Start: return std::nullopt;
    case TAction::ShowHelp: WriteHelp(out); break;
    case TAction::ShowVersion: out << "vellorind " << VellorindVersion << '\n'; break;
    case TAction::Refuse:
        err << "vellorind: " << commandLine.Complaint
            << "\nTry 'vellorind --help' for more information.\n";
        return 2;
    }
    if (out.flush()) return 0;
    err << "vellorind: cannot write the output\n";
    return 1;
}
