// The lesson file on arbitrary text: a fault names a line of the text, and whatever reads as a
// lesson keeps to the ranges of the controls and reads back the same from the file it writes.
#include "fuzz_input.h"
#include "lesson/lesson_file.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

void Check(std::string_view text) {
    const TLessonReading reading = ReadLesson(text);
    if (const auto* error = std::get_if<TLessonError>(&reading))
        CheckFault(text, *error);
    else
        CheckLesson(std::get<TLesson>(reading));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RunWithinTimeLimit([&] { Check(text); }, [&] { Check(text); },
                       [&] { return std::to_string(size) + " bytes"; });
    return 0;
}
