/*
 * Cuts a lesson's text into lines and feeds them to one reader in order, numbered from 1. The
 * first fault is returned at once; otherwise the reader gives the result after the last line. A
 * text over the size limit is refused before it is split.
 */
#include "format/translation_mark.h"
#include "lesson/lesson_file.h"
#include "lesson_reader.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

TLessonReading ReadLesson(std::string_view text) {
    if (text.size() > MostLessonBytes)
        return TLessonError{
            1, TMessage{LessonContext,
                        QT_TRANSLATE_NOOP("Lesson", "Die Datei ist mit mehr als %1 Bytes zu "
                                                    "groß für eine Lektion"),
                        {std::to_string(MostLessonBytes)}}};
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    TLessonReader reader;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further line feed, find gives npos and min takes the text's size, so the last
        // line need not end.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (auto fault = reader.Read(++number, line)) return *fault;
        start = end + 1;
    }
    return std::move(reader).End(std::max(number, 1));
}
