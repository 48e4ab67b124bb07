#include "lesson/lesson_file.h"
#include "lesson_keys.h"
#include "lesson_writing.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A line of the file as read, with its end, and what it holds.
struct TSourceLine {
    std::string_view Text;
    int Section = -1; // -1 before the header, 0 in it, n in the section of step n
    bool StartsSection = false;
    std::string_view Key; // of an entry; empty for anything else
};

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

// The lines of a text that reads as a lesson, which has its sections in order.
std::vector<TSourceLine> SourceLines(std::string_view text) {
    std::vector<TSourceLine> lines;
    int section = -1;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        TSourceLine line{text.substr(start, end - start), section};
        std::string_view content = Trimmed(start == 0 && line.Text.starts_with(ByteOrderMark)
                                               ? line.Text.substr(ByteOrderMark.size())
                                               : line.Text);
        if (content.starts_with('[') && content.ends_with(']')) {
            line.Section = ++section;
            line.StartsSection = true;
        } else if (!content.empty() && content.front() != '#' && content.front() != ';') {
            line.Key = Trimmed(content.substr(0, content.find('=')));
        }
        lines.push_back(line);
        start = end;
    }
    return lines;
}

// A key of a section and its value's text in the file and now; nothing where it has none.
struct TEntryChange {
    std::string_view Key;
    std::optional<std::string> Was;
    std::optional<std::string> Is;
};

std::vector<TEntryChange> HeaderChanges(const TLesson& was, const TLesson& is) {
    return {{NameKey, was.Name, is.Name}};
}

std::vector<TEntryChange> StepChanges(const TLessonStep& was, const TLessonStep& is) {
    std::vector<TEntryChange> changes;
    for (const TStepKey& key : StepKeys())
        changes.push_back({key.Name, ValueText(was, key.Member), ValueText(is, key.Member)});
    return changes;
}

// Writes the lines of the file with the changes of their section.
class TRewriter {
  public:
    TRewriter(const TLesson& lesson, const TLessonFile& file)
        : lesson_(lesson), lines_(SourceLines(file.Text)) {
        if (!lines_.empty() && lines_.front().Text.ends_with("\r\n")) lineEnd_ = "\r\n";
        changes_.push_back(HeaderChanges(file.Lesson, lesson));
        for (std::size_t step = 0; step < lesson.Steps.size(); ++step)
            changes_.push_back(StepChanges(step < file.Lesson.Steps.size() ? file.Lesson.Steps[step]
                                                                           : TLessonStep{},
                                           lesson.Steps[step]));
    }

    std::string Text() && {
        std::size_t steps = 0;
        for (std::size_t at = 0; at < lines_.size(); ++at) {
            const TSourceLine& line = lines_[at];
            if (line.Section > static_cast<int>(lesson_.Steps.size())) continue;
            if (line.Section < 0) {
                PutLine(line.Text);
                continue;
            }
            if (line.StartsSection) steps = static_cast<std::size_t>(line.Section);
            const std::vector<TEntryChange>& changes =
                changes_[static_cast<std::size_t>(line.Section)];
            Put(line, changes);
            if (IsLastEntry(at)) PutGained(at, changes);
        }
        for (std::size_t step = steps; step < lesson_.Steps.size(); ++step) {
            EndLine();
            text_ += StepText(lesson_.Steps[step], step + 1, lineEnd_);
        }
        return std::move(text_);
    }

  private:
    static const TEntryChange* ChangeOf(std::string_view key,
                                        const std::vector<TEntryChange>& changes) {
        const auto found = std::ranges::find(changes, key, &TEntryChange::Key);
        return found == changes.end() ? nullptr : &*found;
    }

    void Put(const TSourceLine& line, const std::vector<TEntryChange>& changes) {
        const TEntryChange* change = ChangeOf(line.Key, changes);
        if (change == nullptr || change->Was == change->Is) return PutLine(line.Text);
        if (change->Is) PutLine(EntryLine(change->Key, *change->Is, lineEnd_));
    }

    // The keys the section of the line at `at` has no entry for and now has a value for.
    void PutGained(std::size_t at, const std::vector<TEntryChange>& changes) {
        for (const TEntryChange& change : changes)
            if (change.Was != change.Is && change.Is && !HasEntry(at, change.Key))
                PutLine(EntryLine(change.Key, *change.Is, lineEnd_));
    }

    // Whether the section of the line at `at` has an entry for `key` up to that line.
    bool HasEntry(std::size_t at, std::string_view key) const {
        const int section = lines_[at].Section;
        for (std::size_t line = at + 1; line-- > 0 && lines_[line].Section == section;)
            if (lines_[line].Key == key) return true;
        return false;
    }

    // Whether the line at `at` is its section's last entry, or its heading when it has none.
    bool IsLastEntry(std::size_t at) const {
        const TSourceLine& line = lines_[at];
        if (line.Section < 0 || (line.Key.empty() && !line.StartsSection)) return false;
        for (std::size_t next = at + 1; next < lines_.size(); ++next) {
            if (lines_[next].Section != line.Section) return true;
            if (!lines_[next].Key.empty()) return false;
        }
        return true;
    }

    void PutLine(std::string_view line) {
        EndLine();
        text_ += line;
    }

    // The last line of a file need not end; a line that follows it needs it to. One that ends
    // in a lone CR gets its LF, or the reader would take that CR into its value.
    void EndLine() {
        if (text_.empty() || text_.back() == '\n') return;
        text_ += text_.back() == '\r' ? std::string_view("\n") : lineEnd_;
    }

    const TLesson& lesson_;
    std::vector<TSourceLine> lines_;
    std::vector<std::vector<TEntryChange>> changes_; // of the header, then of each step
    std::string_view lineEnd_ = "\n";
    std::string text_;
};

} // namespace

std::string LessonText(const TLesson& lesson, const TLessonFile& file) {
    if (lesson == file.Lesson) return file.Text;
    const bool read = std::ranges::any_of(
        SourceLines(file.Text), [](const TSourceLine& line) { return line.StartsSection; });
    if (!read) return LessonText(lesson);
    return TRewriter(lesson, file).Text();
}
