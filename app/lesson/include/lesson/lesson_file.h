#pragma once
// A lesson as a file: a small INI text in UTF-8 that a teacher can also write by hand.
//
//     [Vellorind-Lektion]
//     Version=1
//     Name=Krümmung von Parabeln
//
//     [Schritt 1]
//     Formel=X^2
//     A=25
//     Tangente=ja
//
// The header names the format's version and the lesson; the steps follow numbered from 1.
// A step must name its formula; any other key it leaves out keeps the value of TLessonStep.
// Switches are "ja" or "nein" (also "true", "false", "1" and "0", in any case of letters),
// numbers whole but for the view's three (Ausschnitt=2 1,5 -0,25), lines that start with '#'
// or ';' are comments, and blanks around keys and values do not count.

#include "format/message_template.h"
#include "lesson/lesson.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

// The version LessonText writes; a file of a later one is refused.
inline constexpr int LessonFormatVersion = 1;

// A larger file or more steps is refused before the program spends long on it.
inline constexpr std::size_t MostLessonBytes = std::size_t{1} << 20;
inline constexpr int MostLessonSteps = 1000;

// The context of the messages' translation.
inline constexpr const char* LessonContext = "Lesson";

// The file of `lesson`, every key of every step written (the view where there is one), so
// that it reads back as it is when its name and formulas are single lines without blanks at
// either end (as any lesson read is). Lines end in '\n'.
std::string LessonText(const TLesson& lesson);

// A lesson's file as it was read or last written: its text, and the lesson that text holds.
struct TLessonFile {
    std::string Text;
    TLesson Lesson;
};

// The file of `lesson` written over `file`, keeping what a teacher wrote by hand: an unchanged
// lesson gives file.Text byte for byte. Otherwise every line stays as it is but the entries
// whose value changed, each rewritten in its place (and left out where a step lost its view);
// a key a step now needs follows its last entry, and a step added follows the end of the file,
// written as LessonText writes it. So every comment stays above the key it stood above. New
// lines end as the file's first line does.
std::string LessonText(const TLesson& lesson, const TLessonFile& file);

// Why a text is no lesson: where (1-based) and what, a German template to translate.
struct TLessonError {
    int Line = 1;
    TMessage Message;
};

using TLessonReading = std::variant<TLesson, TLessonError>;

// Reads a lesson file: UTF-8 with or without a byte-order mark, lines ending in LF or CR LF.
// Any text at all, however broken or large, gives a lesson or the first fault in it.
TLessonReading ReadLesson(std::string_view text);
