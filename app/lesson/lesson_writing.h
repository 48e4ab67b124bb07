#pragma once
// The lines LessonText writes, for the writing over a file as read as well.

#include "lesson/lesson.h"

#include <cstddef>
#include <string>
#include <string_view>

// "Key=value" and the line's end.
std::string EntryLine(std::string_view key, std::string_view value, std::string_view lineEnd);

// A blank line, then the section of the step numbered `number` (from 1) with every key.
std::string StepText(const TLessonStep& step, std::size_t number, std::string_view lineEnd);
