#pragma once
// Lesson files as the window and the command line open them, and the view of a step.

#include "layers/plot_view.h"
#include "lesson/lesson_file.h"

#include <QString>
#include <optional>
#include <variant>

// The lesson in `fileName` with the text it was read from, or why it cannot be opened: the
// file's name, and the line and the fault in the language in use or what the system says of
// the file.
std::variant<TLessonFile, QString> ReadLessonFile(const QString& fileName);

// The view a step shows: its own while zooming is on in it, as the window shows it.
std::optional<TPlotView> PlotViewOf(const TLessonStep& step);

// A view of the plot as a step keeps it.
std::optional<TLessonView> LessonViewOf(const std::optional<TPlotView>& view);
