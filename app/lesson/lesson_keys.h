#pragma once
// The words of the lesson file: its sections, the keys of the header and of a step with the
// member each key sets, and the words of a switch. Writing and reading share them.

#include "lesson/lesson.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

inline constexpr std::string_view HeaderSection = "Vellorind-Lektion";
inline constexpr std::string_view StepSection = "Schritt";
inline constexpr std::string_view VersionKey = "Version";
inline constexpr std::string_view NameKey = "Name";
inline constexpr std::string_view FormulaKey = "Formel";

// A whole number and the range of its control.
struct TWholeNumber {
    int TLessonStep::*Member;
    int Least;
    int Most;
};

using TStepMember = std::variant<std::string TLessonStep::*, TWholeNumber, bool TLessonStep::*,
                                 std::optional<TLessonView> TLessonStep::*>;

struct TStepKey {
    std::string_view Name;
    TStepMember Member;
};

// Every key of a step, in the order of the file: the formula first, then the controls from
// the top of the window down, then the extras and the view.
std::span<const TStepKey> StepKeys();

// The key of that name; nothing for a name the file does not know.
const TStepKey* FindStepKey(std::string_view name);

// "ja" or "nein".
std::string_view SwitchWord(bool on);

// The switch a word names: "ja", "nein", "true", "false", "1", "0", in any case of letters.
std::optional<bool> SwitchNamed(std::string_view word);

// The scale and the middle's x and y, a blank apart, with a decimal comma: "2 1,5 -0,25".
// Each number is written as short as reads back the same.
std::string ViewText(const TLessonView& view);

// The view of three numbers, a decimal point or comma each, within the limits of a view;
// nothing for any other text.
std::optional<TLessonView> ViewNamed(std::string_view text);

// The text of `member`'s value in `step`; nothing for a view the step does not have, whose key
// is left out.
std::optional<std::string> ValueText(const TLessonStep& step, const TStepMember& member);

// Makes one visitor of several lambdas, for the members of a key.
template <typename... TLambdas>
struct TOverloaded : TLambdas... {
    using TLambdas::operator()...;
};
template <typename... TLambdas>
TOverloaded(TLambdas...) -> TOverloaded<TLambdas...>;
