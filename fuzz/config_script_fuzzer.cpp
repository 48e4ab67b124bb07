// The configuration-script interpreter on arbitrary line lists, as the window runs it when it
// is created, against a target that checks every change the script asks for.
#include "fuzz_input.h"
#include "script/config_script.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// SplitLines puts whatever follows the 511th newline into the last piece, so one script line can
// itself hold newlines.
constexpr std::size_t MaxScriptLines = 512;

// Aborting makes libFuzzer report a crash and keep the input; returning would let the broken run
// pass unnoticed.
[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "==BROKEN SCRIPT RUN== %s\n", what.c_str());
    std::abort();
}

// Accepts only the controls the window has and the values it can take.
class TCheckingTarget : public TScriptTarget {
  public:
    void SetHelpContext(int) override {}
    void SetShown(std::string_view control, bool) override { Check(control); }
    void SetHeight(std::string_view control, int) override { Check(control); }
    void SetLeftAndWidth(std::string_view control, int, int) override { Check(control); }
    void SetCaption(std::string_view control, std::string_view) override { Check(control); }
    void SetChecked(std::string_view control, bool) override { Check(control); }
    void SetTrackBar(std::string_view control, const TSliderLines&) override { Check(control); }
    // The grid must be asked for exactly six rows, so a script that asks for 5 or 7 ends the run.
    void SetGridRowCount(int rows) override {
        if (rows != 6) Fail("grid rows " + std::to_string(rows));
    }
    void SetHeaderCell(int column, std::string_view) override {
        // Columns count from 0, so 0 to 8 pass, while -1 and 9 fail.
        if (column < 0 || column > 8) Fail("header column " + std::to_string(column));
    }
    void SetDescription(const std::vector<std::string>& lines) override {
        for (const std::string& line : lines) {
            // The empty test must come first, because front() on an empty string is undefined.
            if (line.empty() || line.front() == '[') Fail("description line \"" + line + "\"");
        }
    }

  private:
    static void Check(std::string_view control) {
        // Built once, on the first check, and kept for later inputs; the views stay valid because
        // they point at string literals. Names match by case, so "r1" passes and "R1" fails.
        static const std::set<std::string_view> controls = {
            "CB1", "CB2", "CB3", "CB4", "CB5", "CB6", "CB7", "D1",  "E1",   "E2",  "E3",  "E4",
            "L2",  "L3",  "L4",  "L5",  "L7",  "L8",  "L9",  "L10", "L11",  "L12", "L13", "L14",
            "L15", "L17", "L18", "L19", "P13", "P15", "P18", "P19", "P20",  "P21", "P23", "P24",
            "P25", "P27", "P28", "P29", "R2",  "R3",  "R4",  "R5",  "R6",   "r1",  "S10", "S14",
            "S16", "TB1", "TB2", "TB3", "TB4", "TB6", "TB7", "TB8", "tb8x", "tb8y"};
        if (!controls.contains(control)) Fail("unknown control " + std::string(control));
    }
};

void CheckRunState(const TRunState& state) {
    // The cursor may stand one past the last line: with 3 lines, 0 to 3 pass and 4 fails.
    if (state.ScriptCursor < 0 ||
        static_cast<std::size_t>(state.ScriptCursor) > state.ScriptLines.size())
        Fail("script cursor " + std::to_string(state.ScriptCursor));
    // Equal neighbours count as sorted, so duplicate titles pass.
    if (!std::is_sorted(state.TitleList.begin(), state.TitleList.end()))
        Fail("title list out of order");
}

// What the window does when it is created: read the titles, then apply section 3 unless
// its title was applied already (so a second pass applies nothing).
void RunAsTheWindowDoes(TRunState& state, TScriptTarget& target) {
    listeerstellen(state);
    state.ProgramNumber = 3;
    for (int pass = 0; pass < 2; ++pass) {
        const std::string title = CurrentTitle(state);
        // Nothing in this loop writes AppliedTitle, so the second pass is skipped only if the
        // script functions have recorded the title in the state.
        if (const auto mask = FindSectionMask(state); mask && title != state.AppliedTitle)
            ApplySection(state, *mask, target);
        CheckRunState(state);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    TRunState state;
    // Even an empty input gives one empty line, so the interpreter never starts here with no lines
    // at all.
    for (const std::string_view line : SplitLines(input, MaxScriptLines))
        state.ScriptLines.emplace_back(line);
    TCheckingTarget target;
    // Copied after the lines are loaded and before anything runs. A retry has to begin from this
    // copy, since a state that already holds titles and an applied section would take another path
    // and time different work. The target keeps no data of its own, so it can be shared.
    const TRunState start = state;
    RunWithinTimeLimit([&] { RunAsTheWindowDoes(state, target); },
                       [&] {
                           state = start;
                           RunAsTheWindowDoes(state, target);
                       },
                       [&] { return std::to_string(state.ScriptLines.size()) + " lines"; });
    return 0;
}
