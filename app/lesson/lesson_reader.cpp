/*
 * Builds a lesson line by line: Read takes each line in order, then End closes the last section
 * and hands over the lesson. Read tells headings from entries; Section opens the next step, and
 * entries go to the header or, through the table of step keys, into the newest step. keys_ holds
 * the names seen in the current section, which shows repeated ones and a missing formula. Faults
 * found in the header before its version wait in keptBack_, so that a newer format is reported as
 * such and not as an unknown entry.
 */
#include "lesson_reader.h"

#include "format/quoted_text.h"
#include "format/translation_mark.h"
#include "format/utf8_decoding.h"
#include "lesson_keys.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// The marks around the texts must name the same context as LessonContext, or the translation is
// not found.
TMessage Said(const char* text, std::vector<std::string> arguments = {}) {
    return TMessage{LessonContext, text, std::move(arguments)};
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // For " a b " first is 1 and the last is 3, so 3 characters stay: blanks inside the text are
    // kept.
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// UTF-8 without control characters but the tab: binary data and other code pages fail here.
bool IsText(std::string_view line) {
    // The loop has no step of its own: DecodeUtf8 moves `at` past each character.
    for (std::size_t at = 0; at < line.size();) {
        const auto code = DecodeUtf8(line, at);
        if (!code || (*code < 0x20 && *code != '\t') || *code == 0x7F) return false;
    }
    return true;
}

// The length of UTF-8 `text` in UTF-16 code units: one for each sequence, and one more for a
// four-byte one, which lies beyond the basic plane and takes a surrogate pair.
std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of the form 10xxxxxx continue a sequence and count nothing. "é" (C3 A9) gives 1; a
        // sequence from F0 on gives 1 here and 1 more below. This relies on valid UTF-8, which
        // Read checks first.
        length += (byte & 0xC0) != 0x80 ? 1 : 0;
        length += byte >= 0xF0 ? 1 : 0;
    }
    return length;
}

// Takes a minus sign but no plus, and nothing after the digits: "-5" is read, "+5", "5a" and a
// number too large for an int are not.
std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return {};
    return number;
}

// Stricter than WholeNumber, which would let a minus sign through.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The number of a step section "Schritt 3"; nothing for any other name.
std::optional<int> StepNumber(std::string_view name) {
    if (!name.starts_with(StepSection)) return {};
    const std::string_view number = Trimmed(name.substr(StepSection.size()));
    return AllDigits(number) ? WholeNumber(number) : std::nullopt;
}

// "[]" is a section with an empty name, not a missing one, so it is refused as a wrong heading.
std::optional<std::string_view> SectionName(std::string_view line) {
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return {};
    return Trimmed(line.substr(1, line.size() - 2));
}

TMessage NoHeader() {
    return Said(QT_TRANSLATE_NOOP(
        "Lesson", "Keine Vellorind-Lektion: sie beginnt nicht mit [Vellorind-Lektion]"));
}

// This key is whatever the file holds, so it is quoted; RepeatedKey gets only names from the
// program's own constants.
TMessage UnknownKey(std::string_view key) {
    return Said(QT_TRANSLATE_NOOP("Lesson", "Unbekannter Eintrag %1"), {Quoted(key)});
}

TMessage RepeatedKey(std::string_view key) {
    return Said(QT_TRANSLATE_NOOP("Lesson", "Der Eintrag %1 steht doppelt da"), {std::string(key)});
}

// Why a value does not do for its key; nothing when it does.
using TComplaint = std::optional<TMessage>;

// Like the other readers of a value below, sets its target only when the value is good; a refused
// one leaves the member as it was.
TComplaint ReadFormula(std::string_view value, std::string& formula) {
    if (Utf16Length(value) > MostFormulaCharacters)
        return Said(QT_TRANSLATE_NOOP("Lesson", "Die Formel ist länger als %1 Zeichen"),
                    {std::to_string(MostFormulaCharacters)});
    formula = value;
    return {};
}

TComplaint ReadNumber(std::string_view value, std::string_view key, const TWholeNumber& range,
                      int& number) {
    const auto read = WholeNumber(value);
    if (!read || *read < range.Least || *read > range.Most)
        return Said(QT_TRANSLATE_NOOP("Lesson", "%1 nimmt eine ganze Zahl von %2 bis %3"),
                    {std::string(key), std::to_string(range.Least), std::to_string(range.Most)});
    number = *read;
    return {};
}

TComplaint ReadSwitch(std::string_view value, std::string_view key, bool& on) {
    const auto read = SwitchNamed(value);
    if (!read)
        return Said(QT_TRANSLATE_NOOP("Lesson", "%1 nimmt ja oder nein"), {std::string(key)});
    on = *read;
    return {};
}

TComplaint ReadView(std::string_view value, std::string_view key,
                    std::optional<TLessonView>& view) {
    const auto read = ViewNamed(value);
    if (!read)
        return Said(QT_TRANSLATE_NOOP("Lesson", "%1 nimmt drei Zahlen: den Zoom von 0,001 bis "
                                                "1000, dann x und y der Mitte von -1000000 bis "
                                                "1000000"),
                    {std::string(key)});
    view = read;
    return {};
}

} // namespace

// The line must come without its line ending, since a CR left on it would fail IsText as a control
// character. That check comes before comments are skipped, so a comment in another code page is
// refused too.
TLessonFault TLessonReader::Read(int number, std::string_view line) {
    line_ = number;
    if (!IsText(line))
        return Here(
            Said(QT_TRANSLATE_NOOP("Lesson", "Keine Vellorind-Lektion: kein Text in UTF-8")));
    const std::string_view text = Trimmed(line);
    // Comment signs count only at the start of a line: in "Name=Teil #1" the "#1" belongs to the
    // name.
    if (text.empty() || text.front() == '#' || text.front() == ';') return {};
    const auto section = SectionName(text);
    if (section_ == TSection::None) {
        // An empty optional differs from any name, so an entry before the header is refused just
        // like a wrong heading.
        if (section != HeaderSection) return Here(NoHeader());
        section_ = TSection::Header;
        sectionLine_ = line_;
        return {};
    }
    if (section) return Section(*section);
    // Splits at the first '=', so a value may hold more of them: "Formel=X=2" has the value "X=2".
    const auto equals = text.find('=');
    if (equals == std::string_view::npos)
        return HeaderFault(Said(QT_TRANSLATE_NOOP(
            "Lesson", "Die Zeile ist weder ein Abschnitt in [ ] noch ein Eintrag Name=Wert")));
    return Entry(Trimmed(text.substr(0, equals)), Trimmed(text.substr(equals + 1)));
}

// No heading follows the last section, so its missing entries are found here. Moves the lesson
// out, which leaves the reader used up.
TLessonReading TLessonReader::End(int lastLine) && {
    line_ = lastLine;
    if (section_ == TSection::None) return Here(NoHeader());
    if (auto fault = EndSection()) return *fault;
    if (lesson_.Steps.empty())
        return Here(Said(QT_TRANSLATE_NOOP("Lesson", "Die Lektion hat keinen Schritt")));
    return std::move(lesson_);
}

TLessonFault TLessonReader::Section(std::string_view name) {
    // The section before is closed first, so its missing entry is reported ahead of a fault in the
    // new heading.
    if (auto fault = EndSection()) return fault;
    const int next = static_cast<int>(lesson_.Steps.size()) + 1;
    // StepNumber gives nothing for any other name, which also differs from `next`; a second header
    // or an unknown section thus gets the same message. After two steps only 3 will do.
    if (StepNumber(name) != next)
        return Here(Said(QT_TRANSLATE_NOOP("Lesson", "Hier gehört [Schritt %1] hin: die Schritte "
                                                     "sind von 1 an durchgezählt"),
                         {std::to_string(next)}));
    if (next > MostLessonSteps)
        return Here(Said(QT_TRANSLATE_NOOP("Lesson", "Die Lektion hat mehr als %1 Schritte"),
                         {std::to_string(MostLessonSteps)}));
    lesson_.Steps.emplace_back();
    section_ = TSection::Step;
    sectionLine_ = line_;
    // Each step names its keys afresh; without this the second step's formula would count as
    // repeated.
    keys_.clear();
    return {};
}

TLessonFault TLessonReader::EndSection() {
    const auto missing = [&](std::string_view key) {
        // Points to the section's heading, not to the later line where the gap was noticed.
        return TLessonError{sectionLine_, Said(QT_TRANSLATE_NOOP("Lesson", "Der Eintrag %1 fehlt"),
                                               {std::string(key)})};
    };
    if (section_ == TSection::Header) {
        // Comes before the missing version: a fault kept back would otherwise be lost when no
        // version follows it.
        if (keptBack_) return keptBack_;
        if (!versionRead_) return missing(VersionKey);
    }
    if (section_ == TSection::Step && std::ranges::find(keys_, FormulaKey) == keys_.end())
        return missing(FormulaKey);
    return {};
}

TLessonFault TLessonReader::Entry(std::string_view key, std::string_view value) {
    if (section_ == TSection::Header) return HeaderEntry(key, value);
    return StepEntry(key, value);
}

TLessonFault TLessonReader::HeaderEntry(std::string_view key, std::string_view value) {
    // `known` views a constant instead of the line, so the name remembered in keys_ does not
    // depend on the line's text.
    const std::string_view known = key == VersionKey ? VersionKey : key == NameKey ? NameKey : "";
    if (known.empty()) return HeaderFault(UnknownKey(key));
    if (Repeated(known)) return HeaderFault(RepeatedKey(known));
    if (known == VersionKey) return Version(value);
    lesson_.Name = value;
    return {};
}

TLessonFault TLessonReader::Version(std::string_view value) {
    const auto version = WholeNumber(value);
    // "-1", "1.0" and "0" end here. "99999999999" is all digits but does not fit an int, so it
    // passes on with no number to the check below.
    if (!AllDigits(value) || version == 0)
        return Here(Said(QT_TRANSLATE_NOOP("Lesson", "Version nimmt eine ganze Zahl ab 1")));
    // Digits too many for an int are a version far ahead.
    if (!version || *version > LessonFormatVersion)
        return Here(Said(QT_TRANSLATE_NOOP("Lesson", "Die Lektion hat ein neueres Format "
                                                     "(Version %1); dieses Programm liest "
                                                     "Version %2"),
                         {Escaped(value), std::to_string(LessonFormatVersion)}));
    versionRead_ = true;
    // Only now that the format is known to be readable does an earlier fault count, with its own
    // line.
    return keptBack_;
}

TLessonFault TLessonReader::StepEntry(std::string_view key, std::string_view value) {
    const TStepKey* found = FindStepKey(key);
    if (!found) return Here(UnknownKey(key));
    if (Repeated(found->Name)) return Here(RepeatedKey(found->Name));
    // Steps is not empty here: section_ becomes Step only after Section has added one.
    TLessonStep& step = lesson_.Steps.back();
    // The kind of member behind the key chooses how the value is read, and the value goes straight
    // into the newest step.
    const TComplaint complaint = std::visit(
        TOverloaded{
            [&](std::string TLessonStep::*text) { return ReadFormula(value, step.*text); },
            [&](const TWholeNumber& number) {
                return ReadNumber(value, found->Name, number, step.*number.Member);
            },
            [&](bool TLessonStep::*on) { return ReadSwitch(value, found->Name, step.*on); },
            [&](std::optional<TLessonView> TLessonStep::*view) {
                return ReadView(value, found->Name, step.*view);
            },
        },
        found->Member);
    if (complaint) return Here(*complaint);
    return {};
}

TLessonError TLessonReader::Here(TMessage message) const {
    return TLessonError{line_, std::move(message)};
}

TLessonFault TLessonReader::HeaderFault(TMessage message) {
    if (section_ != TSection::Header || versionRead_) return Here(std::move(message));
    if (!keptBack_) keptBack_ = Here(std::move(message));
    return {};
}

// Also records a new key, so it must be called just once for an entry; a second call would report
// it as repeated.
bool TLessonReader::Repeated(std::string_view key) {
    if (std::ranges::find(keys_, key) != keys_.end()) return true;
    keys_.push_back(key);
    return false;
}
