#pragma once
// Reads a lesson file line by line: the header section first, then the steps in order. The
// first fault ends the reading.

#include "lesson/lesson_file.h"

#include <optional>
#include <string_view>
#include <vector>

using TLessonFault = std::optional<TLessonError>;

class TLessonReader {
  public:
    // One line, without its line end; `number` counts from 1.
    TLessonFault Read(int number, std::string_view line);

    // The lesson once every line is read; `lastLine` is the number of the last.
    TLessonReading End(int lastLine) &&;

  private:
    enum class TSection { None, Header, Step };

    TLessonFault Section(std::string_view name);
    TLessonFault EndSection();
    TLessonFault Entry(std::string_view key, std::string_view value);
    TLessonFault HeaderEntry(std::string_view key, std::string_view value);
    TLessonFault Version(std::string_view value);
    TLessonFault StepEntry(std::string_view key, std::string_view value);

    TLessonError Here(TMessage message) const;
    // A fault of the header, kept back until the version is known to be one this program
    // reads: a newer format may well have keys this one does not know.
    TLessonFault HeaderFault(TMessage message);
    // Whether `key` came before in this section; records it.
    bool Repeated(std::string_view key);

    TLesson lesson_;
    TSection section_ = TSection::None;
    int line_ = 0;
    int sectionLine_ = 0;
    std::vector<std::string_view> keys_; // of this section, the names of the key tables
    bool versionRead_ = false;
    TLessonFault keptBack_;
};
