#pragma once
// Lesson files as the window and the command line open them.

#include "lesson/lesson.h"

#include <QString>
#include <variant>

// The lesson in `fileName`, or why it cannot be opened: the file's name, and the line and the
// fault in the language in use or what the system says of the file.
std::variant<TLesson, QString> ReadLessonFile(const QString& fileName);
