#pragma once
// A lesson open to work on: its steps as they are now, and its file as last read or written.
// Whether anything is unsaved follows from the two, without a window.

#include "lesson/lesson_file.h"

#include <optional>
#include <string>

struct TOpenLesson {
    TLesson Lesson;
    std::optional<TLessonFile> File; // nothing for a lesson never saved

    // Whether closing it now would lose something: a lesson never saved, or one that differs
    // from its file.
    bool Unsaved() const { return !File || Lesson != File->Lesson; }
    // What to save: written over its file where it has one, so that the file's comments stay.
    std::string Text() const { return File ? LessonText(Lesson, *File) : LessonText(Lesson); }
};
