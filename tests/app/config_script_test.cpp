/*
 * Feeds script lines to the interpreter and checks what reaches the window, with a recording
 * target in the window's place. A script opens with "[" and its titles; then come sections, each
 * with a line such as "[3", a panel mask, directives up to a "[" line and a description. TRunState
 * carries the lines and ScriptCursor from step to step, so the order counts: FindSectionMask
 * leaves the cursor behind the mask, RunDirectiveLoop goes on from there, and ReadDescription
 * starts where the loop stopped. Some directives act on the target and others on switches and
 * positions in TRunState, so the tests look at both.
 */
#include "script/config_script.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Records what a script does to the window, one readable entry per change.
class TRecordingTarget : public TScriptTarget {
  public:
    // Holds the calls in their order. Captions, the help context and the description are not
    // entered here, so an empty log does not prove that those were left alone.
    std::vector<std::string> Log;
    std::map<std::string, std::string> Captions;
    std::map<std::string, bool> Shown;
    std::map<std::string, int> Heights;
    std::vector<std::string> Description;
    // -1 means never set. A script can set 0, which is also what an unreadable number gives.
    int HelpContext = -1;

    void SetHelpContext(int context) override { HelpContext = context; }
    void SetShown(std::string_view control, bool shown) override {
        // The map keeps only the last state of each control, while the log keeps every change.
        Shown[std::string(control)] = shown;
        Log.push_back("shown " + std::string(control) + (shown ? " 1" : " 0"));
    }
    void SetHeight(std::string_view control, int height) override {
        Heights[std::string(control)] = height;
        Log.push_back("height " + std::string(control) + " " + std::to_string(height));
    }
    void SetLeftAndWidth(std::string_view control, int left, int width) override {
        Log.push_back("place " + std::string(control) + " " + std::to_string(left) + " " +
                      std::to_string(width));
    }
    void SetCaption(std::string_view control, std::string_view text) override {
        Captions[std::string(control)] = std::string(text);
    }
    void SetChecked(std::string_view control, bool checked) override {
        Log.push_back("check " + std::string(control) + (checked ? " 1" : " 0"));
    }
    // The values are logged in the order in which the script lists them: maximum, minimum,
    // frequency, position.
    void SetTrackBar(std::string_view control, const TSliderLines& lines) override {
        Log.push_back("slider " + std::string(control) + " " + std::to_string(lines.Maximum) + " " +
                      std::to_string(lines.Minimum) + " " + std::to_string(lines.Frequency) + " " +
                      std::to_string(lines.Position));
    }
    void SetGridRowCount(int rows) override { Log.push_back("rows " + std::to_string(rows)); }
    void SetHeaderCell(int column, std::string_view text) override {
        Log.push_back("header " + std::to_string(column) + " " + std::string(text));
    }
    void SetDescription(const std::vector<std::string>& lines) override { Description = lines; }

    // True if the whole entry occurs anywhere in the log. It says nothing about order or about how
    // often it occurs.
    bool Logged(const std::string& entry) const {
        return std::find(Log.begin(), Log.end(), entry) != Log.end();
    }
};

struct TIntCase {
    const char* Text;
    int Expected;
};

TEST(TextToInt, ReadsDecimalAndDollarHexAndGivesZeroForAnythingElse) {
    // The whole text must be a number, or the result is 0: leading blanks are skipped, but "12 "
    // and "1.0" fail. A dollar sign marks hexadecimal and may follow a minus, so "-$10" is -16. A
    // value outside 32 bits also gives 0 and is not held at the limit. The smallest int is written
    // as -2147483647 - 1 because 2147483648 by itself does not fit an int.
    const TIntCase cases[] = {
        {"0", 0},
        {"885", 885},
        {"  12", 12},
        {"-500", -500},
        {"+7", 7},
        {"$1F", 31},
        {"$ff", 255},
        {"-$10", -16},
        {"1.0", 0},
        {"12 ", 0},
        {"abc", 0},
        {"", 0},
        {" ", 0},
        {"-", 0},
        {"$", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", 0},
        {"99999999999999999999999999", 0},
        {"$7FFFFFFF", 2147483647},
        {"1e3", 0},
    };
    for (const TIntCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TextToInt(c.Text), c.Expected);
    }
}

// Sets program number 3, which makes "[3" the section that FindSectionMask looks for in these
// tests.
TRunState StateWith(TScriptLines lines) {
    TRunState state;
    state.ScriptLines = std::move(lines);
    state.ProgramNumber = 3;
    return state;
}

// The first line "[" is no title. The empty line becomes a single blank, which sorts before the
// letters and is therefore the current title at index 0. "[3" ends the titles, so "Later" is not
// among them.
TEST(Listeerstellen, CollectsSortedTitlesUpToTheFirstBracketLine) {
    TRunState state = StateWith({"[", "Zeta", "", "Alpha", "[3", "Later"});
    listeerstellen(state);
    EXPECT_EQ(state.TitleList, (TScriptLines{" ", "Alpha", "Zeta"}));
    EXPECT_EQ(state.TitleIndex, 0);
    EXPECT_EQ(CurrentTitle(state), " ");
}

// Without a closing bracket line the titles run to the end of the script. With no lines at all the
// list stays empty, and CurrentTitle has to answer with an empty text instead of reading entry 0.
TEST(Listeerstellen, StopsAtTheEndOfAScriptWithoutSections) {
    TRunState state = StateWith({"[", "Only"});
    listeerstellen(state);
    EXPECT_EQ(state.TitleList, (TScriptLines{"Only"}));

    TRunState empty = StateWith({});
    listeerstellen(empty);
    EXPECT_TRUE(empty.TitleList.empty());
    EXPECT_EQ(CurrentTitle(empty), "");
}

TEST(FindSectionMask, FindsTheProgramsSectionOrNothing) {
    TRunState state = StateWith({"[", "T", "[2", "0000", "[", "[3", "110111010010", "["});
    ASSERT_EQ(FindSectionMask(state), "110111010010");
    EXPECT_EQ(state.ScriptCursor, 7);

    // The number must match in full: "[31" begins like "[3" but belongs to another program.
    TRunState other = StateWith({"[", "T", "[31", "1111"});
    EXPECT_FALSE(FindSectionMask(other).has_value());
}

struct TMaskCase {
    const char* Mask;
    // Need not name every panel; a row lists those that matter to it.
    std::map<std::string, bool> Expected;
};

TEST(ApplyPanelMask, ShowsPanelsWhoseCharacterIsOne) {
    // A panel is shown only for the character '1'; any other character hides it, and so does a
    // mask that ends too early. Counted from 0, character 11 belongs to P13 and character 12 to
    // P15: a mask of 12 characters can show P13 but never P15, and one of 11 shows neither.
    const TMaskCase cases[] = {
        {"110111010010",
         {{"P23", true},
          {"P24", false},
          {"P25", true},
          {"P27", true},
          {"P28", true},
          {"P29", false},
          {"P21", false},
          {"P20", false},
          {"P19", true},
          {"P13", false},
          {"P15", false}}},
        {"011111111111",
         {{"P29", true}, {"P21", true}, {"P20", true}, {"P13", true}, {"P15", false}}},
        {"01111111111", {{"P19", true}, {"P13", false}, {"P15", false}}},
        {"0111111111111", {{"P13", true}, {"P15", true}}},
        {"0x1", {{"P23", false}, {"P24", true}, {"P25", false}, {"P19", false}}},
        {"", {{"P23", false}, {"P15", false}}},
    };
    for (const TMaskCase& c : cases) {
        SCOPED_TRACE(c.Mask);
        TRecordingTarget target;
        ApplyPanelMask(c.Mask, target);
        // Every mask sets all 11 panels, however short it is, so none keeps the state of an
        // earlier section. This must be checked before the loop, whose operator[] would add a
        // missing panel as hidden.
        EXPECT_EQ(target.Shown.size(), 11u);
        for (const auto& [panel, shown] : c.Expected)
            EXPECT_EQ(target.Shown[panel], shown) << panel;
    }
}

// Runs `directives` as the body of a section and returns what reached the window.
TRecordingTarget RunDirectives(TRunState& state, const TScriptLines& directives) {
    state.ScriptLines = directives;
    // Reset because some tests run several scripts on one state. The switches and slider positions
    // are kept from run to run.
    state.ScriptCursor = 0;
    TRecordingTarget target;
    RunDirectiveLoop(state, target);
    return target;
}

struct TDirectiveCase {
    const char* Name;
    TScriptLines Lines;
    // Entries that must occur, though others may occur too. An empty list is stricter: nothing may
    // be logged.
    std::vector<std::string> ExpectedLog;
};

TEST(RunDirectiveLoop, AppliesEachDirectiveToTheWindow) {
    // The button's left edge is 163 less its width: 163 - 105 = 58. A slider row is 48 high, so
    // four make 192. With extreme input both sums would leave the range of int, and the results
    // stop at 2147483647. The fields E1 to E3 end at the same edge: 48 + 116 and 64 + 100 are both
    // 164. Only a line that is exactly "[" ends the loop; "[ " with a blank is skipped as unknown.
    const TDirectiveCase cases[] = {
        {"draw button right-aligned at 163", {"#11", "Los", "105", "["}, {"place D1 58 105"}},
        {"one slider row",
         {"#4", "1", "10", "0", "1", "3", "k", "["},
         {"height P20 48", "shown TB6 0", "slider TB4 10 0 1 3"}},
        {"four slider rows",
         {"#4", "4", "10", "0", "1", "3", "k", "["},
         {"height P20 192", "shown TB6 1", "slider TB4 10 0 1 3"}},
        {"extreme integers stay in range",
         {"#4", "2147483647", "0", "0", "0", "0", "k", "#11", "x", "-2147483648", "["},
         {"height P20 2147483647", "place D1 2147483647 -2147483648"}},
        {"check boxes",
         {"#C1", "#C2a", "#C4", "["},
         {"check CB1 1", "check CB2 0", "check CB4 1", "check CB5 1"}},
        {"trailing blank matches nothing", {"#C1 ", "["}, {}},
        {"empty, unknown and lower-case lines are skipped", {"", "#X", "#c1", "[ ", "["}, {}},
        {"invalid integer counts as 0", {"#9", "zwanzig", "["}, {"height P29 0"}},
        {"text rows",
         {"#13", "27", "Y =", "X", "von", "0", "bis", "2", "["},
         {"place E1 48 116", "place E2 64 100", "place E3 64 100", "height P25 27"}},
        {"value table shown", {"#L21b", "["}, {"check CB7 1", "shown P18 1"}},
        {"radio captions with default height",
         {"#R", "a", "b", "c", "d", "e", "["},
         {"height P13 90"}},
        {"header cells",
         {"#L22", "a", "b", "c", "d", "e", "f", "g", "h", "i", "["},
         {"header 0 a", "header 4 e", "header 8 i"}},
        {"axes button", {"#Sb", "#D10", "["}, {"shown S14 1", "shown S10 0"}},
    };
    for (const TDirectiveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRunState state;
        const TRecordingTarget target = RunDirectives(state, c.Lines);
        for (const std::string& entry : c.ExpectedLog)
            EXPECT_TRUE(target.Logged(entry)) << entry;
        if (c.ExpectedLog.empty()) {
            EXPECT_TRUE(target.Log.empty());
        }
        // The closing "[" is consumed as well, so that the description can be read from the next
        // line.
        EXPECT_EQ(state.ScriptCursor, static_cast<int>(c.Lines.size()));
    }
}

TEST(RunDirectiveLoop, SliderLinesSetTrackPosAndLabels) {
    TRunState state;
    const TRecordingTarget target =
        RunDirectives(state, {"#1", "500", "-500", "50", "700", "Punkt A: x =", "#15", "90", "0",
                              "10", "45", "Winkel", "["});
    // The position 700 lies above the maximum of 500 and is handed on as it is; the loop does not
    // limit it.
    EXPECT_TRUE(target.Logged("slider TB1 500 -500 50 700"));
    EXPECT_EQ(state.TrackPos1, 700); // kept as the script gave it
    EXPECT_EQ(target.Captions.at("L7"), "700");
    EXPECT_EQ(target.Captions.at("L2"), "Punkt A: x =");
    EXPECT_EQ(state.TrackPos8, 45);
    // One byte, the degree sign in Latin-1: the captions here are not UTF-8.
    EXPECT_EQ(target.Captions.at("tb8y"), "45\xB0");
    EXPECT_EQ(target.Captions.at("tb8x"), "Winkel");
}

// One state goes through all three runs, so each starts from the switches that the one before has
// left. In the first, "#G" comes after "#M" and only the grid remains.
TEST(RunDirectiveLoop, SwitchesFollowTheOrderOfTheDirectives) {
    TRunState state;
    RunDirectives(state, {"#M", "#G", "["});
    EXPECT_TRUE(state.GridShown);
    EXPECT_FALSE(state.GraphPaperShown);
    RunDirectives(state, {"#M", "#Sa", "["});
    // A script can leave grid and graph paper on together, which the window's buttons avoid when
    // they switch one of them on.
    EXPECT_TRUE(state.GridShown);
    EXPECT_TRUE(state.GraphPaperShown);
    EXPECT_TRUE(state.AxesShown);
    RunDirectives(state, {"#U", "#D16", "#Sb", "["});
    EXPECT_FALSE(state.GridShown);
    EXPECT_FALSE(state.GraphPaperShown);
    EXPECT_FALSE(state.AxesShown);
}

TEST(RunDirectiveLoop, IntegerArgumentLineIsTestedInTheSamePass) {
    // The argument of "#H" becomes the line under test: here it is itself a directive.
    TRunState state;
    const TRecordingTarget help = RunDirectives(state, {"#H", "#M", "#C1", "["});
    // "#M" is not a number and so counts as 0. Getting 0 and not -1 shows that the context was
    // really set.
    EXPECT_EQ(help.HelpContext, 0);
    EXPECT_TRUE(state.GraphPaperShown);
    EXPECT_TRUE(help.Logged("check CB1 1"));

    // A slider position line "[" ends the loop right after the slider.
    const TRecordingTarget early = RunDirectives(state, {"#2", "9", "0", "1", "[", "cap", "#C2"});
    // The "[" is read as the position first and gives 0.
    EXPECT_TRUE(early.Logged("slider TB2 9 0 1 0"));
    EXPECT_EQ(state.ScriptCursor, 6); // the caption line is still read
    EXPECT_FALSE(early.Logged("check CB2 1"));
}

TEST(RunDirectiveLoop, StopsAtTheEndOfATruncatedScript) {
    // The scripts break off at different places: before the first line, within a slider's values,
    // within header cells and text rows, and after complete directives but without the closing
    // "[".
    const TScriptLines truncated[] = {
        {}, {"#1", "500"}, {"#L22", "a"}, {"#13", "27", "Y ="}, {"#C1", "#M"},
    };
    for (const TScriptLines& lines : truncated) {
        SCOPED_TRACE(lines.size());
        TRunState state;
        RunDirectives(state, lines);
        // The cursor stops exactly at the end and does not run past it for the lines that are
        // absent, so ReadDescription can still be called and finds nothing.
        EXPECT_EQ(state.ScriptCursor, static_cast<int>(lines.size()));
        EXPECT_TRUE(ReadDescription(state).empty());
    }
}

TEST(ReadDescription, ReadsUpToABracketLineWithEmptyLinesAsBlanks) {
    TRunState state = StateWith({"Eins", "", "Drei", "[#]", "Danach"});
    // Here "[#]" ends the text, whereas the directive loop stops only at a bare "[". An empty line
    // is kept as one blank, so the description does not lose its spacing.
    EXPECT_EQ(ReadDescription(state), (TScriptLines{"Eins", " ", "Drei"}));
    TRunState open = StateWith({"Eins", "Zwei"});
    EXPECT_EQ(ReadDescription(open), (TScriptLines{"Eins", "Zwei"}));
}

TEST(ApplySection, ResetsButtonsAndGridThenRunsDirectivesAndDescription) {
    TRunState state = StateWith({"[", "Titel", "[3", "110111010010", "#C1", "[", "Text", "[#]"});
    // Has to come before ApplySection, since the title that is applied comes from the list built
    // here.
    listeerstellen(state);
    const std::optional<std::string> mask = FindSectionMask(state);
    // The mask is dereferenced below, so the test must stop if there is none.
    ASSERT_TRUE(mask.has_value());
    TRecordingTarget target;
    ApplySection(state, *mask, target);
    EXPECT_EQ(state.AppliedTitle, "Titel");
    // The script's only directive is "#C1". The hidden S14 and the 6 rows therefore come from the
    // reset that ApplySection makes first.
    EXPECT_TRUE(target.Logged("shown S14 0"));
    EXPECT_TRUE(target.Logged("rows 6"));
    EXPECT_TRUE(target.Logged("check CB1 1"));
    EXPECT_EQ(target.Description, (TScriptLines{"Text"}));
}

} // namespace
