// The program's command line: what each argument list asks for, and how it is answered. The
// texts are checked in German, the language of the sources; the English ones with the
// translator in render_command_test.cpp.
#include "command_line/command_line.h"
#include "command_line/environment_language.h"
#include "vellorind/version.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TAction = TCommandLine::TAction;

// Why the line is refused, in German; empty when it is not.
std::string ComplaintOf(const TCommandLine& commandLine) {
    return GermanText(commandLine.Complaint);
}

// The rows fix how the parser settles a line with several faults or requests. --help and --version
// beat any complaint, wherever they stand, and of the two the last one counts: "--help --version"
// shows the version. Every other faulty line ends as Refuse with one complaint.
TEST(CommandLine, ReadsTheArguments) {
    struct Case {
        // The arguments alone, without the program's name in front, so an empty list is the plain
        // start.
        std::vector<std::string> args;
        TAction action;
        // The German text without the "vellorind: " prefix that AnswerCommandLine puts before it.
        // Empty for a row that is not refused.
        std::string complaint;
    };
    // Option names match in full and in their exact case, so "--hel", "--VERSION" and
    // "--version=1" are all unknown. A file's ending is matched without case: "a.VELLORIND" is
    // taken, and the complaint falls on the second file. The ending needs a name before it, hence
    // ".vellorind" is refused. Whether an option has the partner it needs is settled only once the
    // whole line is read, which lets --view stand before its --render. The last row has 100
    // letters, of which 80 are quoted, followed by three dots.
    const Case cases[] = {
        {{}, TAction::Start, ""},
        {{"--help"}, TAction::ShowHelp, ""},
        {{"-h"}, TAction::ShowHelp, ""},
        {{"--version"}, TAction::ShowVersion, ""},
        {{"--help", "--version"}, TAction::ShowVersion, ""},
        {{"--version", "-h"}, TAction::ShowHelp, ""},
        {{"--frobnicate"}, TAction::Refuse, "unbekannte Option '--frobnicate'"},
        {{"--help", "--frobnicate"}, TAction::ShowHelp, ""},
        {{"--frobnicate", "--version"}, TAction::ShowVersion, ""},
        {{"--help", "--render", "x.png"}, TAction::ShowHelp, ""},
        {{"--render", "x.png", "--lang"}, TAction::Refuse, "--lang braucht einen Wert"},
        {{"--render", "a.png", "--table", "b.csv"},
         TAction::Refuse,
         "--render und --table gehen nicht zusammen: ein Bild oder eine Tabelle je Aufruf"},
        {{"--table", "a.csv", "--table", "b.csv"},
         TAction::Refuse,
         "--table ist zweimal angegeben"},
        {{"--VERSION"}, TAction::Refuse, "unbekannte Option '--VERSION'"},
        {{"--version=1"}, TAction::Refuse, "unbekannte Option '--version=1'"},
        {{"--hel"}, TAction::Refuse, "unbekannte Option '--hel'"},
        {{"-v"}, TAction::Refuse, "unbekannte Option '-v'"},
        {{"-platform", "offscreen"}, TAction::Refuse, "unbekannte Option '-platform'"},
        {{"--", "--help"}, TAction::ShowHelp, ""},
        {{"--", "X"}, TAction::Refuse, "unbekannte Option '--'"},
        {{"X*SIN(X+1)"}, TAction::Refuse, "unerwartetes Argument 'X*SIN(X+1)'"},
        {{"--version", "-"}, TAction::ShowVersion, ""},
        {{"-"}, TAction::Refuse, "unerwartetes Argument '-'"},
        {{""}, TAction::Refuse, "unerwartetes Argument ''"},
        {{"lesson.vellorind"}, TAction::Start, ""},
        {{"a.VELLORIND", "b.vellorind"}, TAction::Refuse, "unerwartetes Argument 'b.vellorind'"},
        {{"-x.vellorind"}, TAction::Refuse, "unbekannte Option '-x.vellorind'"},
        {{".vellorind"}, TAction::Refuse, "unerwartetes Argument '.vellorind'"},
        {{"--render", "a.png", "--lesson-step", "2"},
         TAction::Refuse,
         "--lesson-step braucht --lesson"},
        {{"--render", "a.png", "--lesson", "l.vellorind", "--lesson-step", "0"},
         TAction::Refuse,
         "--lesson-step nimmt eine ganze Zahl von 1 bis 1000000"},
        {{"--lesson", "l.vellorind"},
         TAction::Refuse,
         "die Optionen eines Bildes brauchen --render oder --table"},
        // An option of several values takes the next ones up to the next option's name.
        {{"--render", "a.png", "--view", "-1", "1", "-1"},
         TAction::Refuse,
         "--view braucht 4 Werte"},
        {{"--view", "-1", "1", "-1", "1", "--render", "a.png"}, TAction::Render, ""},
        {{"--render", "a.png", "--view", "-1", "1", "-1", "--help"}, TAction::ShowHelp, ""},
        {{"--table", "t.csv", "--view", "-1", "1", "-1", "1"},
         TAction::Refuse,
         "--view geht nur mit --render"},
        // Quoted escaped and cut: no escape sequence reaches the terminal, no flood either.
        {{"--\x1B]0;x\x07"}, TAction::Refuse, "unbekannte Option '--\\x1B]0;x\\x07'"},
        {{std::string(100, 'a')},
         TAction::Refuse,
         "unerwartetes Argument '" + std::string(80, 'a') + "'..."},
    };
    for (const auto& [args, action, complaint] : cases) {
        // The rows carry no names, so the argument list itself tells which one failed.
        SCOPED_TRACE(testing::PrintToString(args));
        const TCommandLine commandLine = ParseCommandLine(args);
        EXPECT_EQ(commandLine.Action, action);
        // Compared for the accepted lines too: "--frobnicate --version" must not keep the
        // complaint that its first argument would have caused.
        EXPECT_EQ(ComplaintOf(commandLine), complaint);
    }
}

// Unlike --render or --formula, --lang may be given twice, and the later value replaces the
// earlier one. A value that is refused replaces nothing: after "--lang en --lang fr" the language
// is still English, and the complaint about "fr" stands beside it.
TEST(CommandLine, TakesTheLanguageForOneRun) {
    struct Case {
        std::vector<std::string> args;
        // Nothing when the line names no valid language. That is not the same as German, which has
        // to be asked for with "de".
        std::optional<TLanguage> language;
        std::string complaint;
    };
    const Case cases[] = {
        {{}, std::nullopt, ""},
        {{"--lang", "en"}, TLanguage::English, ""},
        {{"--lang", "en", "--lang", "de"}, TLanguage::German, ""},
        {{"--render", "a.png", "--lang", "en"}, TLanguage::English, ""},
        {{"--lang", "fr"}, std::nullopt, "--lang nimmt de oder en"},
        {{"--lang", "EN"}, std::nullopt, "--lang nimmt de oder en"},
        {{"--lang"}, std::nullopt, "--lang braucht einen Wert"},
        // A refused line keeps the language, to be refused in it.
        {{"--frobnicate", "--lang", "en"}, TLanguage::English, "unbekannte Option '--frobnicate'"},
        {{"--lang", "en", "--size", "0x0"},
         TLanguage::English,
         "--size nimmt BREITExH\u00D6HE, jede von 1 bis 10000"},
        {{"--lang", "en", "--lang", "fr"}, TLanguage::English, "--lang nimmt de oder en"},
    };
    for (const auto& [args, language, complaint] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const TCommandLine commandLine = ParseCommandLine(args);
        EXPECT_EQ(ComplaintOf(commandLine), complaint);
        // Checked on refused lines as well, since the parser has to hand back a language and a
        // complaint together.
        EXPECT_EQ(commandLine.Language, language);
    }
}

// Two ranges with a decimal point or comma, neither empty, each end within a million of the origin.
TEST(CommandLine, TakesTheRangesOfAView) {
    // One text answers every fault of the four values, be it a malformed number, an empty range or
    // an end too far out. A row therefore needs to say only that it is refused, not why.
    constexpr const char* Refused = "--view nimmt vier Zahlen XMIN XMAX YMIN YMAX mit XMIN < XMAX "
                                    "und YMIN < YMAX, jede von -1000000 bis 1000000";
    struct Case {
        std::vector<std::string> values;
        std::optional<TWorldRect> rect; // nothing: refused
    };
    // The accepted rows reach the very edges: both ends at a million, and a width of 5e-324, the
    // smallest double above 0. The refused ones go just past them: 1000001, -1000000.5, and the
    // range from 2 to 2, which is empty. A comma is a decimal mark and never groups thousands, so
    // "1,000,000" is no number, nor is "0,5.0" with both marks. "1," is read as 1, and "1e400" is
    // refused because it does not fit a double.
    const Case cases[] = {
        {{"-1", "1", "-1", "1"}, TWorldRect{-1, 1, -1, 1}},
        {{"-4", "-3", "0.25", "2.5e1"}, TWorldRect{-4, -3, 0.25, 25}},
        {{"-1000000", "1e6", "-1e+06", "1000000"}, TWorldRect{-1e6, 1e6, -1e6, 1e6}},
        {{"0", "5e-324", "0", "1"}, TWorldRect{0, 5e-324, 0, 1}},
        {{"1", "-1", "-1", "1"}, std::nullopt},
        {{"-1", "1", "2", "2"}, std::nullopt},
        {{"0,5", "1", "-2,5e1", "1,"}, TWorldRect{0.5, 1, -25, 1}},
        {{"+0", "1", "0", "1"}, TWorldRect{0, 1, 0, 1}},
        {{"0,5.0", "1", "0", "1"}, std::nullopt},
        {{"1,000,000", "0", "0", "1"}, std::nullopt},
        {{"0", "1", "0", ""}, std::nullopt},
        {{"0", "1x", "0", "1"}, std::nullopt},
        {{"0", "1", "nan", "1"}, std::nullopt},
        {{"-inf", "1", "0", "1"}, std::nullopt},
        {{"0", "1", "0", "1e400"}, std::nullopt},
        {{"-1000000.5", "0", "0", "1"}, std::nullopt},
        {{"0", "1", "0", "1000001"}, std::nullopt},
    };
    for (const auto& [values, rect] : cases) {
        SCOPED_TRACE(testing::PrintToString(values));
        // --view goes only with --render. Without these first arguments the good rows would be
        // refused too, for a reason that has nothing to do with their numbers.
        std::vector<std::string> args = {"--render", "a.png", "--view"};
        args.insert(args.end(), values.begin(), values.end());
        const TCommandLine commandLine = ParseCommandLine(args);
        EXPECT_EQ(ComplaintOf(commandLine), rect ? "" : Refused);
        // A refused view must leave this empty, so that no half-read rectangle remains behind the
        // complaint.
        const auto& view = commandLine.Render.View;
        // ASSERT and not EXPECT: the lines below read through both optionals, which is undefined
        // if one of them is empty. A mismatch ends the whole test, and later rows are not tried.
        ASSERT_EQ(view.has_value(), rect.has_value());
        if (!rect) continue;
        // Compared exactly, without a tolerance. With one, the row that ends at 5e-324 would also
        // pass if the parser had returned 0.
        EXPECT_EQ(view->XMin, rect->XMin);
        EXPECT_EQ(view->XMax, rect->XMax);
        EXPECT_EQ(view->YMin, rect->YMin);
        EXPECT_EQ(view->YMax, rect->YMax);
    }
}

// Every real number of the command line takes a decimal point or a decimal comma, as formulas
// do (--view in TakesTheRangesOfAView); the whole numbers of --position, --size and
// --lesson-step take neither.
TEST(CommandLine, TakesEitherDecimalMarkInEveryRealNumber) {
    for (const char* mark : {".", ","}) {
        SCOPED_TRACE(mark);
        // Gives "0.5" and then "0,5". The substr(1) further down drops the leading 0, so that "2"
        // and the rest make "2.5" or "2,5".
        const std::string half = std::string("0") + mark + "5";
        const TCommandLine table =
            ParseCommandLine(std::vector<std::string>{"--table", "t.csv", "--step", half});
        EXPECT_EQ(ComplaintOf(table), "");
        // 0.5 and the 2.5 below are exact in binary, so plain equality is enough.
        EXPECT_EQ(table.Render.Step, 0.5);
        const TCommandLine picture = ParseCommandLine(
            std::vector<std::string>{"--render", "a.png", "--scale", "2" + half.substr(1)});
        EXPECT_EQ(ComplaintOf(picture), "");
        EXPECT_EQ(picture.Render.Scale, 2.5);
        const TCommandLine position = ParseCommandLine(
            std::vector<std::string>{"--render", "a.png", "--position", "2" + half.substr(1)});
        // 2.5 lies well inside -500 to 500, so it is the fraction alone that is refused. It is
        // neither rounded nor cut to 2.
        EXPECT_EQ(ComplaintOf(position), "--position nimmt eine ganze Zahl von -500 bis 500");
    }
}

// LANGUAGE, LC_ALL, LC_MESSAGES and LANG in this order; the first set and not empty counts.
TEST(EnvironmentLanguage, IsEnglishWhereTheFirstVariableSetNamesEnglish) {
    struct Case {
        // The members are C strings, null where the variable is not set. A row names only those it
        // sets, in the order of their declaration, as designated initializers require.
        TLocaleVariables variables;
        TLanguage language;
    };
    constexpr auto English = TLanguage::English;
    constexpr auto German = TLanguage::German;
    // Only the code "en" makes English, alone or followed by a region, a charset or a modifier;
    // "eng" does not. Everything else is German, as are C, POSIX and an environment with nothing
    // set. LANGUAGE is a list whose first entry that is not empty decides: "de:en" is German and
    // ":en" English, while ":" has no entry at all and passes the question on to the next
    // variable. LANGUAGE also counts when LC_ALL is C.
    const Case cases[] = {
        {{}, German},
        {{.Lang = "en_US.UTF-8"}, English},
        {{.Lang = "de_DE.UTF-8"}, German},
        {{.Lang = "en"}, English},
        {{.Lang = "en@quot"}, English},
        {{.Lang = "C"}, German},
        {{.Lang = "C.UTF-8"}, German},
        {{.Lang = "POSIX"}, German},
        {{.Lang = "eng"}, German},
        {{.Lang = "es_ES"}, German},
        {{.LcAll = "C", .Lang = "en_US.UTF-8"}, German},
        {{.LcAll = "en_GB.UTF-8", .Lang = "de_DE.UTF-8"}, English},
        {{.LcMessages = "en_GB", .Lang = "de_DE"}, English},
        {{.LcAll = "de_AT", .LcMessages = "en_GB"}, German},
        {{.Language = "en:de"}, English},
        {{.Language = "de:en", .Lang = "en"}, German},
        {{.Language = "en", .LcAll = "C"}, English},
        // Empty is unset: the next variable counts, as does the next entry of LANGUAGE.
        {{.Language = "", .Lang = "en_US.UTF-8"}, English},
        {{.Language = "", .LcAll = "", .LcMessages = "", .Lang = ""}, German},
        {{.Language = ":en", .Lang = "de"}, English},
        {{.Language = ":", .Lang = "en"}, English},
        {{.LcAll = "", .LcMessages = "en_IE.UTF-8", .Lang = "de"}, English},
    };
    for (const auto& [variables, language] : cases) {
        // Null has to be caught first, because building a std::string from it is undefined. The
        // quotes keep an empty value apart from an unset one in the trace.
        const auto shown = [](const char* value) {
            return value ? '"' + std::string(value) + '"' : "unset";
        };
        SCOPED_TRACE("LANGUAGE " + shown(variables.Language) + ", LC_ALL " +
                     shown(variables.LcAll) + ", LC_MESSAGES " + shown(variables.LcMessages) +
                     ", LANG " + shown(variables.Lang));
        EXPECT_EQ(LanguageOf(variables), language);
    }
}

// What the program would do with a line: its exit status and the text on each stream. No status
// means that there was nothing to answer and the program goes on.
struct TAnswer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// Each stream gets a buffer of its own, so a test can tell which of the two a text went to.
TAnswer Answer(const TCommandLine& commandLine) {
    std::ostringstream out;
    std::ostringstream err;
    const auto status = AnswerCommandLine(commandLine, out, err, GermanText);
    return {status, out.str(), err.str()};
}

// Each line's exit status and what it says on standard error: the rule it breaks, named, and
// never an option that would silently do nothing. No status: the line draws.
TEST(CommandLine, RefusesWhatItWouldIgnoreAndSaysWhy) {
    struct Case {
        std::vector<std::string> args;
        // 0 after help, 2 for a refused line, nothing where the line is good and the drawing is
        // still to be done.
        std::optional<int> status;
        std::string complaint;
    };
    const std::string table = "--table";
    const std::string render = "--render";
    // The limits are tried from both sides: for --step 0 is out, 1e9 is the last value in and
    // 1000000001 is out again. 99999999999 does not fit 32 bits and must be refused like any other
    // number too large, not wrapped into the range. "--step --help" lacks its value, yet help is
    // shown with status 0, since help beats complaints here too. "-X" is the name of no option and
    // so may be a formula. Where several options do not fit, the first on the line is named:
    // --no-axes before --grid.
    const Case cases[] = {
        {{table, "t.csv", "--step", "1e308"}, 2, "--step nimmt eine Zahl über 0 bis 1000000000"},
        {{table, "t.csv", "--step", "1000000001"},
         2,
         "--step nimmt eine Zahl über 0 bis 1000000000"},
        {{table, "t.csv", "--step", "0"}, 2, "--step nimmt eine Zahl über 0 bis 1000000000"},
        {{table, "t.csv", "--step", "1e9"}, std::nullopt, ""},
        {{render, "a.png", "--lesson", "l.vellorind", "--lesson-step", "99999999999"},
         2,
         "--lesson-step nimmt eine ganze Zahl von 1 bis 1000000"},
        {{render, "a.png", "--lesson", "l.vellorind", "--lesson-step", "1000000"},
         std::nullopt,
         ""},
        // Twice: the second value would silently undo the first.
        {{render, "x.png", render, "y.png"}, 2, "--render ist zweimal angegeben"},
        {{table, "t.csv", "--formula", "X", "--formula", "X^2"},
         2,
         "--formula ist zweimal angegeben"},
        {{render, "a.png", "--scale", "2", "--scale", "2"}, 2, "--scale ist zweimal angegeben"},
        {{render, "a.png", "--lesson", "a.vellorind", "--lesson", "b.vellorind"},
         2,
         "--lesson ist zweimal angegeben"},
        {{render, "a.png", "--grid", "--plain"}, std::nullopt, ""}, // the last of them counts
        // An option's name is no value.
        {{table, "t.csv", "--step", "--help"}, 0, ""},
        {{render, "a.png", "--formula", "--position", "3"}, 2, "--formula braucht einen Wert"},
        {{render, "a.png", "--view", "-1", "1", "--grid"}, 2, "--view braucht 4 Werte"},
        {{"--lang", "--render", "a.png"}, 2, "--lang braucht einen Wert"},
        {{render, "a.png", "--formula", "-X"}, std::nullopt, ""},
        {{render, "a.png", "--view", "-2", "-1", "-1", "1"}, std::nullopt, ""},
        // What the drawing does not use.
        {{render, "a.png", "--step", "0,5"}, 2, "--step geht nur mit --table"},
        {{table, "t.csv", "--scale", "2"}, 2, "--scale geht nur mit --render"},
        {{table, "t.csv", "--show", "tangent"}, 2, "--show geht nur mit --render"},
        {{table, "t.csv", "--grid"}, 2, "--grid geht nur mit --render"},
        {{table, "t.csv", "--paper"}, 2, "--paper geht nur mit --render"},
        {{table, "t.csv", "--plain"}, 2, "--plain geht nur mit --render"},
        {{table, "t.csv", "--no-axes"}, 2, "--no-axes geht nur mit --render"},
        {{table, "t.csv", "--view", "-1", "1", "-1", "1"}, 2, "--view geht nur mit --render"},
        {{table, "t.csv", "--position", "3"}, 2, "--position geht nur mit --render"},
        {{"--no-axes", "--grid", table, "t.csv"}, 2, "--no-axes geht nur mit --render"},
        // The table's rows are the columns of a plot of that size.
        {{table, "t.csv", "--size", "300x200", "--formula", "X", "--step", "0,5"},
         std::nullopt,
         ""},
    };
    for (const auto& [args, status, complaint] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const TCommandLine commandLine = ParseCommandLine(args);
        std::ostringstream out;
        std::ostringstream err;
        // Standard output is not compared here, because the row that asks for help writes its text
        // there.
        EXPECT_EQ(AnswerCommandLine(commandLine, out, err, GermanText), status);
        // A row holds only the complaint itself. Around it stand the program's name and the hint
        // to --help; an accepted line must leave standard error wholly empty.
        const std::string said = complaint.empty() ? ""
                                                   : "vellorind: " + complaint +
                                                         "\n\u201Evellorind --help\u201C liefert "
                                                         "weitere Informationen.\n";
        EXPECT_EQ(err.str(), said);
    }
}

// A default TCommandLine stands for a start without arguments. The missing status is what tells
// the caller to go on, so a 0 here would be wrong even with no text written.
TEST(CommandLine, StartsTheWindowWithoutAWord) {
    const TAnswer answer = Answer({});
    EXPECT_FALSE(answer.status.has_value());
    EXPECT_EQ(answer.out + answer.err, "");
}

TEST(CommandLine, AnswersHelpAndVersionOnStandardOutput) {
    // Made by hand with nothing but the action set, so this test does not depend on the parser.
    const TAnswer version = Answer({TAction::ShowVersion});
    EXPECT_EQ(version.status, 0);
    // Taken from the constant, so that a new version number does not break the test.
    EXPECT_EQ(version.out, "vellorind " + std::string(VellorindVersion) + "\n");
    EXPECT_EQ(version.err, "");

    const TAnswer help = Answer({TAction::ShowHelp});
    EXPECT_EQ(help.status, 0);
    // Only a few lines of the help are pinned, which leaves room to add options without touching
    // this test.
    EXPECT_TRUE(help.out.starts_with("Aufruf: vellorind [OPTION]\n")) << help.out;
    // The leading line break ties the match to the start of a line. The indentation is checked
    // with it: options without a short form begin at column 6, under the long names of the others.
    EXPECT_NE(help.out.find("\n  -h, --help      diese Hilfe zeigen"), std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("\n      --version   die Version zeigen"), std::string::npos)
        << help.out;
    // This option's text starts at column 22: 6 blanks, the 14 characters of "--render DATEI" and
    // 2 blanks. That is the column the wrapped --view text below must meet with its 22 blanks.
    EXPECT_NE(help.out.find("\n      --render DATEI  das Bild in DATEI"), std::string::npos)
        << help.out;
    // Names too wide for the column put their text on the next line, where the others start.
    EXPECT_NE(help.out.find("\n      --view XMIN XMAX YMIN YMAX\n" + std::string(22, ' ') +
                            "mindestens x von XMIN"),
              std::string::npos)
        << help.out;
    EXPECT_EQ(help.err, "");
}

TEST(CommandLine, RefusesWithTheComplaintOnStandardErrorAndStatus2) {
    const TAnswer answer = Answer(ParseCommandLine(std::vector<std::string>{"-x"}));
    EXPECT_EQ(answer.status, 2);
    // A refusal keeps off standard output, so whoever redirects that into a file finds no
    // complaint in it.
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, "vellorind: unbekannte Option '-x'\n"
                          "\u201Evellorind --help\u201C liefert weitere Informationen.\n");
}

// Takes nothing, as a full disk does.
class FullOutput : public std::streambuf {
  protected:
    // The class sets up no buffer, so every character written ends up here. Returning eof makes
    // the stream go bad, which is how the writer can notice the failure.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

// Status 1 stands for an answer that was asked for properly but could not be written, as against 2
// for a line that is refused. The report goes to standard error, which still works here.
TEST(CommandLine, ReportsAnAnswerThatCannotBeWritten) {
    for (const TAction action : {TAction::ShowHelp, TAction::ShowVersion}) {
        FullOutput full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(AnswerCommandLine({action}, out, err, GermanText), 1);
        EXPECT_EQ(err.str(), "vellorind: die Ausgabe kann nicht geschrieben werden\n");
    }
}

} // namespace
