/*
 * Turns the program's arguments into one TCommandLine and answers the lines that want only text. A
 * table ties each option to a function that checks its value and stores it; ParseCommandLine looks
 * every argument up there and hands it to TReading, which weighs the options against each other
 * once the line has been read. The setters share one convention: an empty string means the value
 * was taken, other text is the complaint. AnswerCommandLine then either returns an exit status or
 * leaves the run to its caller with nullopt.
 */
#include "command_line.h"

#include "format/quoted_text.h"
#include "vellorind/version.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <string_view>

namespace {

using TAction = TCommandLine::TAction;
using TBackground = TRenderRequest::TBackground;

// Sets what an option asks for; a complaint when its value is no good.
using TApply = std::string (*)(TCommandLine& commandLine, std::string_view value);

// One option: its names, the name of its value (empty when it takes none), its line in the
// help, and what it sets.
struct TOption {
    std::string_view Name;
    std::string_view ShortName; // empty when there is none
    std::string_view Value;
    std::string_view Help;
    // Must return an empty string on success, because TReading::Apply takes any other text as a
    // reason to refuse the line.
    TApply Apply;
};

// std::from_chars ignores the locale and skips neither a leading blank nor a plus sign. The end
// pointer has to reach the end of the text, so "12px" gives nothing, as does a number too large
// for TNumber.
template <typename TNumber>
std::optional<TNumber> NumberOf(std::string_view text) {
    TNumber number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return {};
    return number;
}

std::string SetPosition(TCommandLine& commandLine, std::string_view value) {
    const auto position = NumberOf<int>(value);
    if (!position || *position < -500 || *position > 500)
        return "--position takes a whole number from -500 to 500";
    commandLine.Render.Position = *position;
    return {};
}

std::string SetSize(TCommandLine& commandLine, std::string_view value) {
    // For "800x600" the width is read from "800" and the height from "600". Without an x,
    // substr(0, npos) is the whole text and the height stays empty, which refuses the value. In
    // "800x600x2" the height would be "600x2", which is no number.
    const auto times = value.find('x');
    const auto width = NumberOf<int>(value.substr(0, times));
    const auto height =
        times == std::string_view::npos ? std::nullopt : NumberOf<int>(value.substr(times + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > 10000 || *height > 10000)
        return "--size takes WIDTHxHEIGHT, each from 1 to 10000";
    commandLine.Render.Width = *width;
    commandLine.Render.Height = *height;
    return {};
}

std::string SetScale(TCommandLine& commandLine, std::string_view value) {
    const auto scale = NumberOf<double>(value);
    // from_chars reads "nan" as a double, and each comparison with NaN is false. Asking for the
    // good range and negating it refuses NaN, which a plain test for bad values would let through.
    if (!scale || !(*scale > 0 && *scale <= 16)) return "--scale takes a number above 0 up to 16";
    commandLine.Render.Scale = *scale;
    return {};
}

std::string SetStep(TCommandLine& commandLine, std::string_view value) {
    const auto step = NumberOf<double>(value);
    // The negated test catches NaN, zero and negative steps; the upper bound catches infinity.
    if (!step || !(*step > 0) || *step > 1e9) return "--step takes a number above 0";
    commandLine.Render.Step = *step;
    return {};
}

std::string SetLanguage(TCommandLine& commandLine, std::string_view value) {
    const auto language = LanguageNamed(value);
    if (!language) return "--lang takes de or en";
    commandLine.Language = language;
    return {};
}

// The names of --show and the switches they set.
struct TShowName {
    std::string_view Name;
    // A pointer to member lets SetShown clear and set the switches in a loop, so a new name needs
    // just one more row in ShowNames.
    bool TRenderRequest::*Switch;
};

constexpr TShowName ShowNames[] = {
    {"curvature", &TRenderRequest::Curvature},
    {"fullcurvature", &TRenderRequest::FullCurvature},
    {"results", &TRenderRequest::Results},
    {"tangent", &TRenderRequest::Tangent},
    {"circle", &TRenderRequest::Circle},
    {"normal", &TRenderRequest::Normal},
    {"inflections", &TRenderRequest::Inflections},
    {"gaps", &TRenderRequest::Gaps},
};

std::string SetShown(TCommandLine& commandLine, std::string_view value) {
    TRenderRequest& render = commandLine.Render;
    // The list replaces the selection instead of adding to it: the default curvature goes off
    // unless it is named, and an empty list leaves all the switches in the table off.
    for (const TShowName& name : ShowNames)
        render.*name.Switch = false;
    while (!value.empty()) {
        // With "tangent,circle" the first round takes "tangent" and keeps "circle"; the second
        // finds no comma, takes the rest and empties the value, which ends the loop. A comma at
        // the end is accepted since nothing remains after it, but a comma at the start gives an
        // empty name, which is refused.
        const auto comma = value.find(',');
        const std::string_view name = value.substr(0, comma);
        const auto* found = std::find_if(std::begin(ShowNames), std::end(ShowNames),
                                         [&](const TShowName& n) { return n.Name == name; });
        if (found == std::end(ShowNames)) return "--show does not know " + Quoted(name);
        render.*found->Switch = true;
        value = comma == std::string_view::npos ? std::string_view{} : value.substr(comma + 1);
    }
    return {};
}

// Both the lookup and the help walk this table, so its order is the order of the help. The short
// lambdas use the comma operator: they store first and then return the empty string that means
// success.
constexpr TOption Options[] = {
    {"--help", "-h", "", "show this help and end",
     [](TCommandLine& c, std::string_view) { return c.Action = TAction::ShowHelp, std::string(); }},
    {"--version", "", "", "show the version and end",
     [](TCommandLine& c, std::string_view) {
         return c.Action = TAction::ShowVersion, std::string();
     }},
    {"--lang", "", "LL", "the texts in de (German) or en (English) for this run", SetLanguage},
    {"--render", "", "FILE", "draw the picture into FILE (.png, .svg or .pdf) and end",
     [](TCommandLine& c, std::string_view file) {
         c.Action = TAction::Render;
         return c.Render.File = file, std::string();
     }},
    {"--table", "", "FILE", "write the value table into FILE (CSV) and end",
     [](TCommandLine& c, std::string_view file) {
         c.Action = TAction::Table;
         return c.Render.File = file, std::string();
     }},
    {"--formula", "", "TEXT", "the formula (default X*SIN(X+1))",
     [](TCommandLine& c, std::string_view text) { return c.Render.Formula = text, std::string(); }},
    {"--position", "", "N", "point A at x = N / 50, N from -500 to 500 (default 0)", SetPosition},
    {"--size", "", "WxH", "the plot's size in pixels (default 826x672)", SetSize},
    {"--scale", "", "K", "a PNG K times the size (default 1: the window's pixels)", SetScale},
    {"--show", "", "LIST", "what to draw, a comma list of the names below (default curvature)",
     SetShown},
    {"--grid", "", "", "a dotted grid instead of graph paper",
     [](TCommandLine& c, std::string_view) {
         return c.Render.Background = TBackground::Grid, std::string();
     }},
    {"--paper", "", "", "graph paper (the default)",
     [](TCommandLine& c, std::string_view) {
         return c.Render.Background = TBackground::Paper, std::string();
     }},
    {"--plain", "", "", "neither grid nor graph paper",
     [](TCommandLine& c, std::string_view) {
         return c.Render.Background = TBackground::Plain, std::string();
     }},
    {"--no-axes", "", "", "no coordinate axes",
     [](TCommandLine& c, std::string_view) { return c.Render.Axes = false, std::string(); }},
    {"--step", "", "S", "rows of the value table S apart in x (default: every column)", SetStep},
};

const TOption* FindOption(std::string_view arg) {
    const auto* option = std::find_if(std::begin(Options), std::end(Options), [&](const auto& o) {
        // Names match in full, without abbreviations or a "--size=..." form. The check for an
        // empty ShortName keeps an empty argument from matching the options that have none.
        return arg == o.Name || (!o.ShortName.empty() && arg == o.ShortName);
    });
    return option == std::end(Options) ? nullptr : option;
}

TCommandLine Refused(std::string complaint) {
    // The drawing settings are left at their defaults, so nothing half read from a refused line
    // reaches the caller.
    return {TAction::Refuse, std::move(complaint), {}};
}

std::string UnknownArgument(const std::string& arg) {
    // A lone "-" is called an unexpected argument, not an option, hence the length test before the
    // first character is read.
    const bool isOption = arg.size() > 1 && arg[0] == '-';
    return (isOption ? "unknown option " : "unexpected argument ") + Quoted(arg);
}

// "-h, --help" or "    --size WxH", padded to `width` so that the help texts line up.
std::string OptionColumn(const TOption& option, std::size_t width) {
    std::string names = option.ShortName.empty() ? "    " : std::string(option.ShortName) + ", ";
    names += option.Name;
    if (!option.Value.empty()) {
        names += ' ';
        names += option.Value;
    }
    // "-h, --help" has 10 characters and is filled up to 16. Names too long for the column still
    // get two blanks, so they never run into the help text.
    names.resize(std::max(width, names.size() + 2), ' ');
    return names;
}

// --help, --version and --lang, then the options that draw without a window.
bool IsDrawingOption(const TOption& option) {
    // The exceptions are listed by name, so an option added to the table counts as a drawing
    // option, and needs --render or --table, until it is named here.
    return option.Name != "--help" && option.Name != "--version" && option.Name != "--lang";
}

void WriteHelp(std::ostream& out) {
    out << "Usage: vellorind [OPTION]\n"
           "Draws the graph of a function y = f(x), the tangent at a point A and the curvature\n"
           "of the graph; without options it opens the window.\n\n";
    for (const auto& option : Options) {
        if (!IsDrawingOption(option))
            out << "  " << OptionColumn(option, 16) << option.Help << '\n';
    }
    out << "\nA picture or a value table without a window, for worksheets and scripts:\n";
    for (const auto& option : Options) {
        if (IsDrawingOption(option)) out << "  " << OptionColumn(option, 20) << option.Help << '\n';
    }
    out << "Names for --show: curvature (up to A), fullcurvature, results, tangent, circle,\n"
           "normal, inflections, gaps.\n"
           "  vellorind --render worksheet.pdf --formula 'X^3-X' --show curvature,circle\n"
           "\nQt takes its settings from the environment, for example QT_QPA_PLATFORM.\n";
}

bool Draws(TAction action) {
    return action == TAction::Render || action == TAction::Table;
}

} // namespace

namespace {

bool AsksForHelpOrVersion(TAction action) {
    return action == TAction::ShowHelp || action == TAction::ShowVersion;
}

// What the arguments ask, read to the end: the first complaint is kept, and so is the last of
// --help and --version, which win over everything else on the line.
struct TReading {
    TCommandLine CommandLine;
    std::string Complaint;
    std::optional<TAction> HelpOrVersion;
    int Modes = 0; // --render and --table given
    bool DescribesDrawing = false;

    void Complain(std::string complaint) {
        if (Complaint.empty()) Complaint = std::move(complaint);
    }

    void Apply(const TOption& option, std::string_view value) {
        // The option function writes straight into CommandLine.Action, so --help would wipe out an
        // earlier --render. Its request is moved to HelpOrVersion and the old action put back,
        // which leaves Action as Start, Render or Table after each call.
        const TAction before = CommandLine.Action;
        if (std::string complaint = option.Apply(CommandLine, value); !complaint.empty())
            Complain(std::move(complaint));
        if (AsksForHelpOrVersion(CommandLine.Action)) {
            HelpOrVersion = CommandLine.Action;
            CommandLine.Action = before;
        }
        // Counts occurrences, not kinds: --render given twice makes 2 as well.
        if (option.Name == "--render" || option.Name == "--table") ++Modes;
        DescribesDrawing = DescribesDrawing || IsDrawingOption(option);
    }

    TCommandLine Result() {
        // Checked before the complaints, so --help is answered even on a line with mistakes. The
        // rules below look at the line as a whole and run only while there is no complaint, so a
        // faulty argument is reported ahead of a faulty combination.
        if (HelpOrVersion) return {*HelpOrVersion, {}, CommandLine.Render, CommandLine.Language};
        if (Complaint.empty() && Modes > 1)
            Complain("--render and --table cannot be combined: one picture or one table a run");
        // "--size 400x300" alone leaves the action at Start. Without this check the window would
        // open and the size would be dropped without a word.
        if (Complaint.empty() && DescribesDrawing && !Draws(CommandLine.Action))
            Complain("the options of a picture need --render or --table");
        if (!Complaint.empty()) return Refused(std::move(Complaint));
        return CommandLine;
    }
};

} // namespace

// Reading goes on after a complaint, because a later --help or --version still has to win. Whether
// the line is accepted is decided in Result.
TCommandLine ParseCommandLine(std::span<const std::string> args) {
    TReading reading;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const TOption* option = FindOption(args[i]);
        if (!option) {
            reading.Complain(UnknownArgument(args[i]));
            continue;
        }
        std::string_view value;
        // The argument after such an option is taken as its value whatever it looks like, so a
        // formula such as "-X" may begin with a minus sign.
        if (!option->Value.empty()) {
            if (i + 1 == args.size()) {
                reading.Complain(std::string(option->Name) + " needs a value");
                // The option was the last argument, so there is nothing left to read.
                break;
            }
            value = args[++i];
        }
        reading.Apply(*option, value);
    }
    return reading.Result();
}

// An empty result tells the caller to go on with the window, the picture or the table. A refusal
// writes to err and returns before the flush below, since nothing was written to out.
std::optional<int> AnswerCommandLine(const TCommandLine& commandLine, std::ostream& out,
                                     std::ostream& err) {
    switch (commandLine.Action) {
    case TAction::Start:
    case TAction::Render:
    case TAction::Table: return std::nullopt;
    case TAction::ShowHelp: WriteHelp(out); break;
    case TAction::ShowVersion: out << "vellorind " << VellorindVersion << '\n'; break;
    case TAction::Refuse:
        err << "vellorind: " << commandLine.Complaint
            << "\nTry 'vellorind --help' for more information.\n";
        return 2;
    }
    // The text may still sit in the stream's buffer. Flushing here brings a failed write, such as
    // one to a full disk, to light while the exit status can still report it.
    if (out.flush()) return 0;
    err << "vellorind: cannot write the output\n";
    return 1;
}
