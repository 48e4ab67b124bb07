// The program's command line: what each argument list asks for, and how it is answered.
#include "command_line.h"
#include "vellorind/version.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TAction = TCommandLine::TAction;

TEST(CommandLine, ReadsTheArguments) {
    struct Case {
        std::vector<std::string> args;
        TAction action;
        std::string complaint;
    };
    const Case cases[] = {
        {{}, TAction::Start, ""},
        {{"--help"}, TAction::ShowHelp, ""},
        {{"-h"}, TAction::ShowHelp, ""},
        {{"--version"}, TAction::ShowVersion, ""},
        {{"--help", "--version"}, TAction::ShowVersion, ""},
        {{"--version", "-h"}, TAction::ShowHelp, ""},
        {{"--frobnicate"}, TAction::Refuse, "unknown option '--frobnicate'"},
        {{"--help", "--frobnicate"}, TAction::ShowHelp, ""},
        {{"--frobnicate", "--version"}, TAction::ShowVersion, ""},
        {{"--help", "--render", "x.png"}, TAction::ShowHelp, ""},
        {{"--render", "x.png", "--lang"}, TAction::Refuse, "--lang needs a value"},
        {{"--render", "a.png", "--table", "b.csv"},
         TAction::Refuse,
         "--render and --table cannot be combined: one picture or one table a run"},
        {{"--table", "a.csv", "--table", "b.csv"},
         TAction::Refuse,
         "--render and --table cannot be combined: one picture or one table a run"},
        {{"--VERSION"}, TAction::Refuse, "unknown option '--VERSION'"},
        {{"--version=1"}, TAction::Refuse, "unknown option '--version=1'"},
        {{"--hel"}, TAction::Refuse, "unknown option '--hel'"},
        {{"-v"}, TAction::Refuse, "unknown option '-v'"},
        {{"-platform", "offscreen"}, TAction::Refuse, "unknown option '-platform'"},
        {{"--", "--help"}, TAction::ShowHelp, ""},
        {{"--", "X"}, TAction::Refuse, "unknown option '--'"},
        {{"X*SIN(X+1)"}, TAction::Refuse, "unexpected argument 'X*SIN(X+1)'"},
        {{"--version", "-"}, TAction::ShowVersion, ""},
        {{"-"}, TAction::Refuse, "unexpected argument '-'"},
        {{""}, TAction::Refuse, "unexpected argument ''"},
        // Quoted escaped and cut: no escape sequence reaches the terminal, no flood either.
        {{"--\x1B]0;x\x07"}, TAction::Refuse, "unknown option '--\\x1B]0;x\\x07'"},
        {{std::string(100, 'a')},
         TAction::Refuse,
         "unexpected argument '" + std::string(80, 'a') + "'..."},
    };
    for (const auto& [args, action, complaint] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const TCommandLine commandLine = ParseCommandLine(args);
        EXPECT_EQ(commandLine.Action, action);
        EXPECT_EQ(commandLine.Complaint, complaint);
    }
}

TEST(CommandLine, TakesTheLanguageForOneRun) {
    struct Case {
        std::vector<std::string> args;
        std::optional<TLanguage> language;
        std::string complaint;
    };
    const Case cases[] = {
        {{}, std::nullopt, ""},
        {{"--lang", "en"}, TLanguage::English, ""},
        {{"--lang", "en", "--lang", "de"}, TLanguage::German, ""},
        {{"--render", "a.png", "--lang", "en"}, TLanguage::English, ""},
        {{"--lang", "fr"}, std::nullopt, "--lang takes de or en"},
        {{"--lang", "EN"}, std::nullopt, "--lang takes de or en"},
        {{"--lang"}, std::nullopt, "--lang needs a value"},
    };
    for (const auto& [args, language, complaint] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const TCommandLine commandLine = ParseCommandLine(args);
        EXPECT_EQ(commandLine.Complaint, complaint);
        if (complaint.empty()) {
            EXPECT_EQ(commandLine.Language, language);
        }
    }
}

struct TAnswer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

TAnswer Answer(const TCommandLine& commandLine) {
    std::ostringstream out;
    std::ostringstream err;
    const auto status = AnswerCommandLine(commandLine, out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLine, StartsTheWindowWithoutAWord) {
    const TAnswer answer = Answer({});
    EXPECT_FALSE(answer.status.has_value());
    EXPECT_EQ(answer.out + answer.err, "");
}

TEST(CommandLine, AnswersHelpAndVersionOnStandardOutput) {
    const TAnswer version = Answer({TAction::ShowVersion, ""});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "vellorind " + std::string(VellorindVersion) + "\n");
    EXPECT_EQ(version.err, "");

    const TAnswer help = Answer({TAction::ShowHelp, ""});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: vellorind [OPTION]\n")) << help.out;
    EXPECT_NE(help.out.find("\n  -h, --help      show this help"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("\n      --version   show the version"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
}

TEST(CommandLine, RefusesWithTheComplaintOnStandardErrorAndStatus2) {
    const TAnswer answer = Answer({TAction::Refuse, "unknown option '-x'"});
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, "vellorind: unknown option '-x'\n"
                          "Try 'vellorind --help' for more information.\n");
}

// Takes nothing, as a full disk does.
class FullOutput : public std::streambuf {
  protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(CommandLine, ReportsAnAnswerThatCannotBeWritten) {
    for (const TAction action : {TAction::ShowHelp, TAction::ShowVersion}) {
        FullOutput full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(AnswerCommandLine({action, ""}, out, err), 1);
        EXPECT_EQ(err.str(), "vellorind: cannot write the output\n");
    }
}

} // namespace
