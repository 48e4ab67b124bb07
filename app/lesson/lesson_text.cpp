#include "lesson/lesson_file.h"
#include "lesson_keys.h"

namespace {

std::string ValueText(const TLessonStep& step, const TStepMember& member) {
    return std::visit(
        TOverloaded{
            [&](std::string TLessonStep::*text) { return step.*text; },
            [&](const TWholeNumber& number) { return std::to_string(step.*number.Member); },
            [&](bool TLessonStep::*on) { return std::string(SwitchWord(step.*on)); },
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
            text += Entry(key.Name, ValueText(lesson.Steps[i], key.Member));
    }
    return text;
}
