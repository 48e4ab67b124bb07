/*
 * Builds a lesson's text from its data alone: a header section with version and name, then a
 * section for each step after a blank line. EntryLine and StepText take the line end as an
 * argument, so they can also extend a text that uses another; a whole new text uses LF.
 */
#include "lesson/lesson_file.h"
#include "lesson_keys.h"
#include "lesson_writing.h"

#include <string>

std::string EntryLine(std::string_view key, std::string_view value, std::string_view lineEnd) {
    std::string entry(key);
    entry += '=';
    entry += value;
    entry += lineEnd;
    return entry;
}

std::string StepText(const TLessonStep& step, std::size_t number, std::string_view lineEnd) {
    std::string text(lineEnd);
    text += "[" + std::string(StepSection) + " " + std::to_string(number) + "]";
    text += lineEnd;
    // A key that has no value in this step gets no line.
    for (const TStepKey& key : StepKeys())
        if (const auto value = ValueText(step, key.Member))
            text += EntryLine(key.Name, *value, lineEnd);
    return text;
}

std::string LessonText(const TLesson& lesson) {
    std::string text = "[" + std::string(HeaderSection) + "]\n";
    text += EntryLine(VersionKey, std::to_string(LessonFormatVersion), "\n");
    text += EntryLine(NameKey, lesson.Name, "\n");
    for (std::size_t i = 0; i < lesson.Steps.size(); ++i)
        text += StepText(lesson.Steps[i], i + 1, "\n");
    return text;
}
