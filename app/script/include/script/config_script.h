#pragma once
// The configuration script: a header of program titles, one section per program variant
// (panel mask, directives, closing "["), then the description up to a line starting with "[".
// Every reader stops at the end of the script, so a broken script can never be overrun.

#include "script/run_state.h"
#include "script/script_target.h"

#include <optional>
#include <string>
#include <string_view>

// Decimal with optional leading blanks and sign, or hexadecimal after "$"; anything else,
// trailing text or a value outside 32 bits gives 0.
int TextToInt(std::string_view text);

// The line at ScriptCursor (empty beyond the end); advances the cursor.
std::string ReadLine(TRunState& state);
// Reads the next line into `currentLine` and returns it as an integer.
int ReadIntLine(TRunState& state, std::string& currentLine);
bool ScriptAtEnd(const TRunState& state);

// Reads the header titles into TitleList (sorted); TitleIndex = 0.
void listeerstellen(TRunState& state);
// The title in use, or empty when the header names none.
std::string CurrentTitle(const TRunState& state);

// Positions ScriptCursor after the mask of section "[ProgramNumber" and returns the mask;
// nothing when the script has no such section.
std::optional<std::string> FindSectionMask(TRunState& state);

void ApplyPanelMask(std::string_view mask, TScriptTarget& target);
// Runs directives until a line that is exactly "[" or the end of the script.
void RunDirectiveLoop(TRunState& state, TScriptTarget& target);
// Every line the directive loop acts on.
std::vector<std::string_view> DirectiveLines();
// Lines up to the next line starting with "[" (or the end); an empty line counts as " ".
std::vector<std::string> ReadDescription(TRunState& state);

// Applies a section whose mask was just read: switches, panels, directives and description.
void ApplySection(TRunState& state, std::string_view mask, TScriptTarget& target);
