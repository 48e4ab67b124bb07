/*
 * Interprets the script lines held in the run state, moving one shared cursor through them.
 * FindSectionMask sets the cursor behind a section's header and returns the mask; ApplySection,
 * which relies on that position, switches the panels by the mask, runs the directives and reads
 * the description after them. Directives act on the script target or on the run state. Arguments
 * are lines of their own, so the order of the reads is the script's format.
 */
#include "script/config_script.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t IntLimit = std::numeric_limits<std::int32_t>::max();

// Gives -1 for a character that is no digit in this base, which makes TextToInt return 0 for the
// whole text.
int DigitValue(char c, int base) {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Products and differences of script integers can leave the 32-bit range.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -IntLimit - 1, IntLimit));
}

bool StartsWithBracket(std::string_view line) {
    return !line.empty() && line.front() == '[';
}

// Keeps an empty line of the title list or the description as a single space.
std::string BlankIfEmpty(std::string line) {
    return line.empty() ? std::string(" ") : line;
}

// One pass of the directive loop: the line under test and where the pieces go.
struct TDirectivePass {
    TRunState& State;
    TScriptTarget& Target;
    // Refers to the line RunDirectiveLoop is testing. ReadInt overwrites it, so later entries of
    // the table are tested against the integer's line.
    std::string& Current;

    int ReadInt() { return ReadIntLine(State, Current); }
    // Unlike ReadInt this leaves Current alone, so a caption that reads like a directive is not
    // run as one.
    std::string ReadText() { return ReadLine(State); }
};

// A slider directive: its track bar, run-state position, value and caption labels.
struct TSlider {
    std::string_view TrackBar;
    // A pointer to a member lets ApplySliderLines store the position of whichever slider it is
    // given.
    int TRunState::*TrackPos;
    std::string_view ValueLabel;
    std::string_view CaptionLabel;
    std::string_view ValueSuffix;
};

constexpr TSlider Slider1{"TB1", &TRunState::TrackPos1, "L7", "L2", ""};
constexpr TSlider Slider2{"TB2", &TRunState::TrackPos2, "L8", "L3", ""};
constexpr TSlider Slider3{"TB3", &TRunState::TrackPos3, "L10", "L9", ""};
constexpr TSlider Slider4{"TB4", &TRunState::TrackPos4, "L12", "L11", ""};
constexpr TSlider Slider6{"TB6", &TRunState::TrackPos6, "L15", "L14", ""};
constexpr TSlider Slider7{"TB7", &TRunState::TrackPos7, "L18", "L17", ""};
constexpr TSlider Slider8{"TB8", &TRunState::TrackPos8, "tb8y", "tb8x", "\xB0"};

// Takes five lines in a fixed order. "500", "-500", "50", "0", "Punkt A: x =" give maximum 500,
// minimum -500, frequency 50, position 0 and the caption. The current line is then "0", the last
// integer read.
void ApplySliderLines(TDirectivePass& pass, const TSlider& slider) {
    TSliderLines lines;
    lines.Maximum = pass.ReadInt();
    lines.Minimum = pass.ReadInt();
    lines.Frequency = pass.ReadInt();
    lines.Position = pass.ReadInt();
    lines.Caption = pass.ReadText();
    pass.Target.SetTrackBar(slider.TrackBar, lines);
    pass.State.*slider.TrackPos = lines.Position;
    // A later directive can replace this text, as #L1 does for the label of Slider1.
    pass.Target.SetCaption(slider.ValueLabel,
                           std::to_string(lines.Position) + std::string(slider.ValueSuffix));
    pass.Target.SetCaption(slider.CaptionLabel, lines.Caption);
}

// Takes one line for each control in the order listed; past the script's end the captions are
// empty.
void ApplyCaptions(TDirectivePass& pass, std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls)
        pass.Target.SetCaption(control, pass.ReadText());
}

void ApplyRadioCaptions(TDirectivePass& pass, int height) {
    pass.Target.SetHeight("P13", height);
    ApplyCaptions(pass, {"r1", "R2", "R3", "R4", "R5"});
}

void ApplyTextRows(TDirectivePass& pass) {
    pass.Target.SetLeftAndWidth("E1", 48, 116);
    pass.Target.SetLeftAndWidth("E2", 64, 100);
    pass.Target.SetLeftAndWidth("E3", 64, 100);
    // The height comes before the captions: "27", "Y =", "X*SIN(X+1)", "von", "0", "bis", "2" give
    // P25 the height 27, E1 the formula, E2 "0" and E3 "2".
    pass.Target.SetHeight("P25", pass.ReadInt());
    ApplyCaptions(pass, {"L4", "E1", "L5", "E2", "L19", "E3"});
}

void ApplySliderPanel(TDirectivePass& pass) {
    const int rows = pass.ReadInt();
    // Each row adds 48, so 2 rows give 96. The product is formed in 64 bits, as a large row count
    // would overflow an int before the clamp.
    pass.Target.SetHeight("P20", ClampToInt(std::int64_t{48} * rows));
    pass.Target.SetShown("TB6", rows > 1);
    // The lines of Slider4 follow the row count directly; those for TB6 come with their own
    // directive, #10.
    ApplySliderLines(pass, Slider4);
}

void ApplyFirstCheckBox(TDirectivePass& pass) {
    pass.Target.SetCaption("CB1", pass.ReadText());
    pass.Target.SetHeight("P19", pass.ReadInt());
}

void ApplyDrawButton(TDirectivePass& pass) {
    pass.Target.SetCaption("D1", pass.ReadText());
    const int width = pass.ReadInt();
    // Keeps the right edge at 163: a width of 60 gives a left of 103.
    pass.Target.SetLeftAndWidth("D1", ClampToInt(std::int64_t{163} - width), width);
}

// Takes nine lines whatever they hold, for columns 0 to 8.
void ApplyHeaderCells(TDirectivePass& pass) {
    for (int column = 0; column < 9; ++column)
        pass.Target.SetHeaderCell(column, pass.ReadText());
}

void ShowValueTable(TDirectivePass& pass, bool shown) {
    pass.Target.SetChecked("CB7", shown);
    pass.Target.SetShown("P18", shown);
}

// Sets both switches, so #G and #U also turn the graph paper off. #M turns it on without touching
// the grid and therefore has to come after them.
void SetGridSwitches(TDirectivePass& pass, bool grid, bool graphPaper) {
    pass.State.GridShown = grid;
    pass.State.GraphPaperShown = graphPaper;
}

// ApplySection hides S14 before the directives run; #Sa and #Sb both bring it back and differ only
// in whether the axes are shown.
void ShowAxesButton(TDirectivePass& pass, bool axesShown) {
    pass.Target.SetShown("S14", true);
    pass.State.AxesShown = axesShown;
}

struct TDirective {
    std::string_view Line;
    // A plain function pointer, so a lambda in the table cannot capture anything and gets all it
    // needs from the pass.
    void (*Apply)(TDirectivePass&);
};

// Tested in this order against the current line, which integer arguments move along.
const TDirective Directives[] = {
    {"#1", [](TDirectivePass& p) { ApplySliderLines(p, Slider1); }},
    {"#2", [](TDirectivePass& p) { ApplySliderLines(p, Slider2); }},
    {"#3", [](TDirectivePass& p) { ApplySliderLines(p, Slider3); }},
    {"#4", ApplySliderPanel},
    {"#RX", [](TDirectivePass& p) { ApplyRadioCaptions(p, p.ReadInt()); }},
    {"#R6", [](TDirectivePass& p) { ApplyCaptions(p, {"R6"}); }},
    {"#13", ApplyTextRows},
    {"#14",
     [](TDirectivePass& p) {
         ApplyCaptions(p, {"L13", "E4"});
     }},
    {"#10", [](TDirectivePass& p) { ApplySliderLines(p, Slider6); }},
    {"#12", [](TDirectivePass& p) { ApplySliderLines(p, Slider7); }},
    {"#15", [](TDirectivePass& p) { ApplySliderLines(p, Slider8); }},
    {"#5", ApplyFirstCheckBox},
    {"#12S", [](TDirectivePass& p) { ApplyCaptions(p, {"L18"}); }},
    {"#1S", [](TDirectivePass& p) { p.ReadInt(); }},
    {"#6", [](TDirectivePass& p) { ApplyCaptions(p, {"CB2"}); }},
    {"#7", [](TDirectivePass& p) { ApplyCaptions(p, {"CB3"}); }},
    {"#8", [](TDirectivePass& p) { ApplyCaptions(p, {"CB4"}); }},
    {"#8b", [](TDirectivePass& p) { ApplyCaptions(p, {"CB5"}); }},
    {"#8c", [](TDirectivePass& p) { ApplyCaptions(p, {"CB6"}); }},
    {"#9", [](TDirectivePass& p) { p.Target.SetHeight("P29", p.ReadInt()); }},
    {"#11", ApplyDrawButton},
    {"#G", [](TDirectivePass& p) { SetGridSwitches(p, true, false); }},
    {"#U", [](TDirectivePass& p) { SetGridSwitches(p, false, false); }},
    {"#M", [](TDirectivePass& p) { p.State.GraphPaperShown = true; }},
    {"#C1", [](TDirectivePass& p) { p.Target.SetChecked("CB1", true); }},
    {"#C1a", [](TDirectivePass& p) { p.Target.SetChecked("CB1", false); }},
    {"#C2", [](TDirectivePass& p) { p.Target.SetChecked("CB2", true); }},
    {"#C2a", [](TDirectivePass& p) { p.Target.SetChecked("CB2", false); }},
    {"#C3", [](TDirectivePass& p) { p.Target.SetChecked("CB3", true); }},
    {"#C4a", [](TDirectivePass& p) { p.Target.SetChecked("CB4", true); }},
    {"#C4b", [](TDirectivePass& p) { p.Target.SetChecked("CB4", false); }},
    {"#C4",
     [](TDirectivePass& p) {
         p.Target.SetChecked("CB4", true);
         p.Target.SetChecked("CB5", true);
     }},
    {"#C5", [](TDirectivePass& p) { p.Target.SetChecked("CB5", true); }},
    {"#C6", [](TDirectivePass& p) { p.Target.SetChecked("CB6", true); }},
    {"#R1", [](TDirectivePass& p) { p.Target.SetChecked("r1", true); }},
    {"#R2", [](TDirectivePass& p) { p.Target.SetChecked("R2", true); }},
    {"#L5", [](TDirectivePass& p) { ApplyCaptions(p, {"L15"}); }},
    {"#L6", [](TDirectivePass& p) { ApplyCaptions(p, {"L18"}); }},
    {"#L4", [](TDirectivePass& p) { ApplyCaptions(p, {"L12"}); }},
    {"#L3", [](TDirectivePass& p) { ApplyCaptions(p, {"L10"}); }},
    {"#L2", [](TDirectivePass& p) { ApplyCaptions(p, {"L8"}); }},
    {"#L1", [](TDirectivePass& p) { ApplyCaptions(p, {"L7"}); }},
    {"#L21a", [](TDirectivePass& p) { ShowValueTable(p, false); }},
    {"#L21b", [](TDirectivePass& p) { ShowValueTable(p, true); }},
    {"#L22", ApplyHeaderCells},
    {"#R", [](TDirectivePass& p) { ApplyRadioCaptions(p, 90); }},
    {"#Sa", [](TDirectivePass& p) { ShowAxesButton(p, true); }},
    {"#Sb", [](TDirectivePass& p) { ShowAxesButton(p, false); }},
    {"#D10",
     [](TDirectivePass& p) {
         // ApplySection has shown S10 beforehand; hiding it here goes with switching off the grid.
         p.Target.SetShown("S10", false);
         p.State.GridShown = false;
     }},
    {"#D16",
     [](TDirectivePass& p) {
         p.Target.SetShown("S16", false);
         p.State.GraphPaperShown = false;
     }},
};

// Mask position (counted from 1) of each panel it switches.
struct TMaskedPanel {
    std::size_t Position;
    std::string_view Panel;
};

constexpr TMaskedPanel MaskedPanels[] = {{2, "P23"},  {3, "P24"},  {4, "P25"}, {5, "P27"},
                                         {6, "P28"},  {7, "P29"},  {9, "P21"}, {10, "P20"},
                                         {11, "P19"}, {12, "P13"}, {13, "P15"}};

} // namespace

// Accepts leading spaces, one sign and a "$" for hexadecimal: "-$1F" gives -31. Anything else,
// even a space after the digits, makes the result 0, which callers cannot tell from a real zero.
int TextToInt(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0;
    bool negative = false;
    // The increment steps over a sign of either kind while it is compared.
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == text.size()) return 0;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) return 0;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so the 64-bit magnitude cannot overflow. One above the limit
        // has to pass here, because -2147483648 is a valid result.
        if (magnitude > IntLimit + 1) return 0;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Turns +2147483648, which passed the check above, into 0.
    return value > IntLimit || value < -IntLimit - 1 ? 0 : static_cast<int>(value);
}

// A cursor outside the lines on either side counts as the end, so ReadLine can index without a
// further check.
bool ScriptAtEnd(const TRunState& state) {
    return state.ScriptCursor < 0 ||
           static_cast<std::size_t>(state.ScriptCursor) >= state.ScriptLines.size();
}

// At the end it returns an empty line and leaves the cursor, so a directive cut short gets empty
// captions and zeros. An empty script line looks the same, which is why the loops ask ScriptAtEnd.
std::string ReadLine(TRunState& state) {
    if (ScriptAtEnd(state)) return {};
    return state.ScriptLines[static_cast<std::size_t>(state.ScriptCursor++)];
}

// The line replaces currentLine even when it is no number and the result is 0.
int ReadIntLine(TRunState& state, std::string& currentLine) {
    currentLine = ReadLine(state);
    return TextToInt(currentLine);
}

// Collects the titles from the second line up to the next one that starts with a bracket, which is
// consumed as well. Each is inserted at its sorted place; equal titles are all kept, in the order
// read.
void listeerstellen(TRunState& state) {
    state.TitleList.clear();
    state.ScriptCursor = 1;
    while (!ScriptAtEnd(state)) {
        const std::string line = BlankIfEmpty(ReadLine(state));
        if (StartsWithBracket(line)) break;
        state.TitleList.insert(
            std::upper_bound(state.TitleList.begin(), state.TitleList.end(), line), line);
    }
    state.TitleIndex = 0;
}

// An index outside the list, such as 0 in an empty one, gives an empty title.
std::string CurrentTitle(const TRunState& state) {
    if (state.TitleIndex < 0 ||
        static_cast<std::size_t>(state.TitleIndex) >= state.TitleList.size())
        return {};
    return state.TitleList[static_cast<std::size_t>(state.TitleIndex)];
}

// The whole line must match: program number 3 finds "[3" but not "[3]". The first match counts,
// and the cursor ends up behind the mask, at the first directive. Without a match the cursor stays
// where it was.
std::optional<std::string> FindSectionMask(TRunState& state) {
    // Appended rather than "[" + ...: GCC 12 warns falsely of overlapping copies on that form.
    std::string header(1, '[');
    header += std::to_string(state.ProgramNumber);
    const auto& lines = state.ScriptLines;
    const auto section = std::find(lines.begin(), lines.end(), header);
    if (section == lines.end()) return std::nullopt;
    state.ScriptCursor = static_cast<int>(section - lines.begin()) + 1;
    return ReadLine(state);
}

// A mask too short for a panel's position hides that panel. "110111010010" shows P23, P25, P27,
// P28 and P19 and hides the rest; P15 is hidden because position 13 lies past its end.
void ApplyPanelMask(std::string_view mask, TScriptTarget& target) {
    for (const TMaskedPanel& panel : MaskedPanels) {
        const bool shown = panel.Position <= mask.size() && mask[panel.Position - 1] == '1';
        target.SetShown(panel.Panel, shown);
    }
}

void RunDirectiveLoop(TRunState& state, TScriptTarget& target) {
    std::string current;
    TDirectivePass pass{state, target, current};
    while (!ScriptAtEnd(state)) {
        current = ReadLine(state);
        // The number replaces current before the table is tested, so after "#H" and "885" the
        // entries are compared with "885".
        if (current == "#H") target.SetHelpContext(ReadIntLine(state, current));
        // The search goes on after a match, so the order of the table matters: if the last integer
        // line read for "#1" is "#5", it counts as 0 and then runs as the directive #5. A line
        // that matches no entry has no effect.
        for (const TDirective& directive : Directives) {
            if (current == directive.Line) directive.Apply(pass);
        }
        // Tested last, as an integer argument may have changed current. Only a lone bracket ends
        // the loop, leaving the cursor at the description.
        if (current == "[") break;
    }
}

// RunDirectiveLoop handles #H itself, so it is missing from the table and added here. The views
// refer to string literals and stay valid.
std::vector<std::string_view> DirectiveLines() {
    std::vector<std::string_view> lines{"#H"};
    for (const TDirective& directive : Directives)
        lines.push_back(directive.Line);
    return lines;
}

// Stops at the next line that starts with a bracket, such as "[#]", and consumes it; at the
// script's end it returns what it has.
std::vector<std::string> ReadDescription(TRunState& state) {
    std::vector<std::string> lines;
    while (!ScriptAtEnd(state)) {
        std::string line = BlankIfEmpty(ReadLine(state));
        if (StartsWithBracket(line)) break;
        lines.push_back(std::move(line));
    }
    return lines;
}

void ApplySection(TRunState& state, std::string_view mask, TScriptTarget& target) {
    // These defaults must precede the directives, which may reverse them: #Sa shows S14, #D10
    // hides S10 and #D16 hides S16.
    target.SetShown("S14", false);
    target.SetShown("S10", true);
    target.SetShown("S16", true);
    ApplyPanelMask(mask, target);
    state.AppliedTitle = CurrentTitle(state);
    target.SetGridRowCount(6);
    RunDirectiveLoop(state, target);
    // Has to follow the loop, which leaves the cursor behind the bracket that opens the
    // description.
    target.SetDescription(ReadDescription(state));
}
