/*
 * Reads the arguments into a TCommandLine and answers help, version and refusals in the language
 * of the run. ParseCommandLine finds each option, makes sure its values are there and passes them
 * to TReading, which gathers settings and the first complaint; checks that need the whole line
 * wait for TReading::Result. Complaints travel as untranslated messages with their arguments, and
 * AnswerCommandLine puts them through the caller's translate function only when it prints them. An
 * argument that is no option may still be a lesson file for the window.
 */
#include "command_line/command_line.h"

#include "command_line_help.h"
#include "command_line_options.h"
#include "format/quoted_text.h"
#include "format/translation_mark.h"
#include "vellorind/version.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using TAction = TCommandLine::TAction;

TMessage UnknownArgument(const std::string& arg) {
    const bool isOption = arg.size() > 1 && arg[0] == '-';
    return Said(isOption ? QT_TRANSLATE_NOOP("CommandLine", "unbekannte Option %1")
                         : QT_TRANSLATE_NOOP("CommandLine", "unerwartetes Argument %1"),
                {Quoted(arg)});
}

TMessage MissingValues(const TOption& option, std::size_t count) {
    if (count == 1)
        return Said(QT_TRANSLATE_NOOP("CommandLine", "%1 braucht einen Wert"),
                    {std::string(option.Name)});
    return Said(QT_TRANSLATE_NOOP("CommandLine", "%1 braucht %2 Werte"),
                {std::string(option.Name), std::to_string(count)});
}

// A file a file manager hands over, which the window opens as a lesson.
bool IsLessonFile(std::string_view arg) {
    constexpr std::string_view extension = ".vellorind";
    // A name that is nothing but the extension is no lesson file. One with a leading dash is left
    // to be reported as an unknown option.
    if (arg.size() <= extension.size() || arg.front() == '-') return false;
    const std::string_view end = arg.substr(arg.size() - extension.size());
    // Only the argument's side is lowered, so the extension above must stay in lower case. The
    // cast is needed because std::tolower is undefined for negative char values, which bytes
    // outside ASCII can have.
    return std::equal(end.begin(), end.end(), extension.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

bool Draws(TAction action) {
    return action == TAction::Render || action == TAction::Table;
}

bool AsksForHelpOrVersion(TAction action) {
    return action == TAction::ShowHelp || action == TAction::ShowVersion;
}

// Why an option the drawing does not use is refused rather than ignored; nothing when it is used.
TComplaint UnusedBy(TAction action, const TOption& option) {
    if (option.UsedBy == TUsedBy::Picture && action == TAction::Table)
        return Said(QT_TRANSLATE_NOOP("CommandLine", "%1 geht nur mit --render"),
                    {std::string(option.Name)});
    if (option.UsedBy == TUsedBy::Table && action == TAction::Render)
        return Said(QT_TRANSLATE_NOOP("CommandLine", "%1 geht nur mit --table"),
                    {std::string(option.Name)});
    return {};
}

// A drawing's option with a value counts once: a second one would silently undo the first.
bool CountsOnce(const TOption& option) {
    return IsDrawingOption(option) && ValueCount(option) > 0;
}

// How many of `values` come before the first that names an option, which is never a value.
std::size_t ValuesBeforeAnOption(std::span<const std::string> values) {
    // If no value names an option, find_if returns the end and the result is the full number of
    // values. For "0 1 --help" it is 2.
    const auto option = std::ranges::find_if(
        values, [](const std::string& value) { return FindOption(value) != nullptr; });
    return static_cast<std::size_t>(option - values.begin());
}

// What the arguments ask, read to the end: the first complaint is kept, and so is the last of
// --help and --version, which win over everything else on the line.
struct TReading {
    TCommandLine CommandLine;
    TComplaint Complaint;
    std::optional<TAction> HelpOrVersion;
    int Modes = 0; // --render and --table given
    bool DescribesDrawing = false;
    bool LessonStepNamed = false;
    // Points into the option table, where each option has one address, so comparing pointers is
    // enough to find a repeat.
    std::vector<const TOption*> Given; // in the order of the line

    void Complain(TMessage complaint) {
        if (!Complaint) Complaint = std::move(complaint);
    }

    void Apply(const TOption& option, TValues values) {
        // Must come before push_back, or every option would find itself in the list. Flags such as
        // --grid take no value and may be repeated.
        if (CountsOnce(option) && std::ranges::find(Given, &option) != Given.end())
            Complain(Said(QT_TRANSLATE_NOOP("CommandLine", "%1 ist zweimal angegeben"),
                          {std::string(option.Name)}));
        Given.push_back(&option);
        const TAction before = CommandLine.Action;
        if (TComplaint complaint = option.Apply(CommandLine, values))
            Complain(std::move(*complaint));
        // Moves the request out of Action and restores what stood there, so the checks in Result
        // still see whether a drawing was asked for.
        if (AsksForHelpOrVersion(CommandLine.Action)) {
            HelpOrVersion = CommandLine.Action;
            CommandLine.Action = before;
        }
        if (option.Name == "--render" || option.Name == "--table") ++Modes;
        LessonStepNamed = LessonStepNamed || option.Name == "--lesson-step";
        DescribesDrawing = DescribesDrawing || IsDrawingOption(option);
    }

    // A refused line keeps its --lang: the complaint is told in that language.
    TCommandLine Result() {
        // Help and version come first and hide any complaint. The checks after this go from the
        // general to the particular, each only while no complaint stands, so the message names the
        // first rule broken.
        if (HelpOrVersion) return {*HelpOrVersion, {}, CommandLine.Render, CommandLine.Language};
        if (!Complaint && Modes > 1)
            Complain(Said(QT_TRANSLATE_NOOP("CommandLine", "--render und --table gehen nicht "
                                                           "zusammen: ein Bild oder eine "
                                                           "Tabelle je Aufruf")));
        if (!Complaint && DescribesDrawing && !Draws(CommandLine.Action))
            Complain(Said(QT_TRANSLATE_NOOP("CommandLine",
                                            "die Optionen eines Bildes brauchen --render oder "
                                            "--table")));
        // By now a line with drawing options has --render or --table, so the action tells which
        // options go unused. Given keeps the order of the line, so the first misplaced option is
        // the one named.
        for (const TOption* option : Given)
            if (!Complaint) Complaint = UnusedBy(CommandLine.Action, *option);
        // The lesson may come from --lesson or from a bare file name, and from either side of
        // --lesson-step, so this can only be checked at the end.
        if (!Complaint && LessonStepNamed && CommandLine.Render.Lesson.empty())
            Complain(Said(QT_TRANSLATE_NOOP("CommandLine", "--lesson-step braucht --lesson")));
        if (Complaint) return {TAction::Refuse, std::move(*Complaint), {}, CommandLine.Language};
        return CommandLine;
    }
};

} // namespace

TCommandLine ParseCommandLine(std::span<const std::string> args) {
    TReading reading;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const TOption* option = FindOption(args[i]);
        if (!option) {
            // Just one lesson can be opened: a second file name falls through to the complaint
            // about an unexpected argument.
            if (IsLessonFile(args[i]) && reading.CommandLine.Render.Lesson.empty()) {
                reading.CommandLine.Render.Lesson = args[i];
            } else {
                reading.Complain(UnknownArgument(args[i]));
            }
            continue;
        }
        const std::size_t count = ValueCount(*option);
        // The min keeps subspan within the arguments when too few are left. For "--view 0 1
        // --help" it looks at 3 of the 4 values wanted and finds 2 before the option. Skipping
        // those 2 makes --help the next argument read, so it still wins.
        const std::size_t given =
            ValuesBeforeAnOption(args.subspan(i + 1, std::min(count, args.size() - i - 1)));
        if (given < count) {
            reading.Complain(MissingValues(*option, count));
            i += given; // an option among the values is read as one
            continue;
        }
        reading.Apply(*option, args.subspan(i + 1, count));
        i += count;
    }
    return reading.Result();
}

std::optional<int> AnswerCommandLine(const TCommandLine& commandLine, std::ostream& out,
                                     std::ostream& err, TTranslate translate) {
    switch (commandLine.Action) {
    case TAction::Start:
    case TAction::Render:
    case TAction::Table: return std::nullopt;
    case TAction::ShowHelp: WriteHelp(out, translate); break;
    case TAction::ShowVersion: out << "vellorind " << VellorindVersion << '\n'; break;
    case TAction::Refuse:
        // The prefix and the version line stay outside translation; only the sentences pass
        // through translate.
        err << "vellorind: " << translate(commandLine.Complaint) << '\n'
            << translate(Said(QT_TRANSLATE_NOOP(
                   "CommandLine", "„vellorind --help“ liefert weitere Informationen.")))
            << '\n';
        return 2;
    }
    // Flushed before the status is chosen, so that output lost on its way from the buffer ends in
    // 1 and not in 0.
    if (out.flush()) return 0;
    err << "vellorind: "
        << translate(
               Said(QT_TRANSLATE_NOOP("CommandLine", "die Ausgabe kann nicht geschrieben werden")))
        << '\n';
    return 1;
}
