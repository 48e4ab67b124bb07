// The lesson file on arbitrary text: a fault names a line of the text, and whatever reads as a
// lesson keeps to the ranges of the controls and reads back the same from the file it writes,
// also when written over the text it came from.
#include "fuzz_input.h"
#include "lesson/lesson_file.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "==BROKEN LESSON READING== %s\n", what.c_str());
    std::abort();
}

void CheckFault(std::string_view text, const TLessonError& error) {
    const auto lines = 1 + std::ranges::count(text, '\n');
    if (error.Line < 1 || error.Line > lines) Fail("line " + std::to_string(error.Line));
    if (std::string_view(error.Message.Context) != LessonContext || !*error.Message.Template)
        Fail("message without context or text");
}

void CheckStep(const TLessonStep& step) {
    if (step.TrackPos1 < LeastTrackPos || step.TrackPos1 > MostTrackPos ||
        step.Delay < LeastDelay || step.Delay > MostDelay || step.StepWidth < LeastStepWidth ||
        step.StepWidth > MostStepWidth)
        Fail("a number out of its range");
    if (step.View && !(step.View->Zoom >= LeastZoom && step.View->Zoom <= MostZoom &&
                       std::fabs(step.View->CentreX) <= MostCentre &&
                       std::fabs(step.View->CentreY) <= MostCentre))
        Fail("a view beyond the limits");
}

void CheckLesson(const TLesson& lesson) {
    if (lesson.Steps.empty() || lesson.Steps.size() > MostLessonSteps)
        Fail(std::to_string(lesson.Steps.size()) + " steps");
    std::ranges::for_each(lesson.Steps, CheckStep);
    const TLessonReading again = ReadLesson(LessonText(lesson));
    const auto* read = std::get_if<TLesson>(&again);
    if (!read || *read != lesson) Fail("the written lesson reads back otherwise");
}

// Written over the text it came from, the lesson gives that text back unchanged, and changed
// (its name, a switch and the view of a step, a step added) it reads back as changed.
void CheckRewriting(std::string_view text, const TLesson& lesson) {
    const TLessonFile file{std::string(text), lesson};
    if (LessonText(lesson, file) != text) Fail("an unchanged lesson written otherwise");
    TLesson changed = lesson;
    changed.Name = "Geändert";
    TLessonStep& first = changed.Steps.front();
    first.TangentShown = !first.TangentShown;
    first.View = first.View ? std::nullopt : std::optional(TLessonView{2, 1.5, -0.25});
    if (changed.Steps.size() < MostLessonSteps) changed.Steps.push_back({.Formula = "X"});
    const std::string rewritten = LessonText(changed, file);
    if (rewritten.size() > MostLessonBytes) return;
    const TLessonReading again = ReadLesson(rewritten);
    const auto* read = std::get_if<TLesson>(&again);
    if (!read || *read != changed) Fail("a changed lesson written over its text reads otherwise");
}

void Check(std::string_view text) {
    const TLessonReading reading = ReadLesson(text);
    if (const auto* error = std::get_if<TLessonError>(&reading)) {
        CheckFault(text, *error);
    } else {
        CheckLesson(std::get<TLesson>(reading));
        CheckRewriting(text, std::get<TLesson>(reading));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RunWithinTimeLimit([&] { Check(text); }, [&] { Check(text); },
                       [&] { return std::to_string(size) + " bytes"; });
    return 0;
}
