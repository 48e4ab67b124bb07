#include "lesson/lesson_file.h"
#include "lesson_keys.h"

#include <optional>
#include <string>

namespace {

using TValueText = std::optional<std::string>;

// The value of a key; nothing for a view the step does not have, whose key is left out.
TValueText ValueText(const TLessonStep& step, const TStepMember& member) {
    return std::visit(
        TOverloaded{
            [&](std::string TLessonStep::*text) -> TValueText { return step.*text; },
            [&](const TWholeNumber& number) -> TValueText {
                return std::to_string(step.*number.Member);
            },
            [&](bool TLessonStep::*on) -> TValueText { return std::string(SwitchWord(step.*on)); },
            [&](std::optional<TLessonView> TLessonStep::*view) -> TValueText {
                if (!(step.*view)) return std::nullopt;
                return ViewText(*(step.*view));
            },
        },
        member);
}

std::string Entry(std::string_view key, std::string_view value) {
    std::string entry(key);
    entry += '=';
    entry += value;
    entry += '\n';
    return entry;
}

} // namespace

std::string LessonText(const TLesson& lesson) {
    std::string text = "[" + std::string(HeaderSection) + "]\n";
    text += Entry(VersionKey, std::to_string(LessonFormatVersion));
    text += Entry(NameKey, lesson.Name);
    for (std::size_t i = 0; i < lesson.Steps.size(); ++i) {
        text += "\n[" + std::string(StepSection) + " " + std::to_string(i + 1) + "]\n";
        for (const TStepKey& key : StepKeys())
            if (const auto value = ValueText(lesson.Steps[i], key.Member))
                text += Entry(key.Name, *value);
    }
    return text;
}
