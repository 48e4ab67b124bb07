/*
 * Ties each key word of a step to the member it sets, so that one table serves both directions:
 * ValueText turns a member into text, and a reader finds the key by name and visits the same
 * variant. Switches and views have a pair of converters each, one to write and one to read.
 * Numbers go through to_chars and from_chars, which ignore the locale, and the comma is swapped in
 * or out around them.
 */
#include "lesson_keys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// German words, since German is the program's language and teachers write these files.
constexpr std::array<TStepKey, 19> Keys{{
    {FormulaKey, &TLessonStep::Formula},
    {"A", TWholeNumber{&TLessonStep::TrackPos1, LeastTrackPos, MostTrackPos}},
    {"KrümmungBisA", &TLessonStep::CurvatureShown},
    {"KrümmungGanz", &TLessonStep::FullCurvatureShown},
    {"Ergebnisse", &TLessonStep::ResultsShown},
    {"Tangente", &TLessonStep::TangentShown},
    {"Verzögerung", TWholeNumber{&TLessonStep::Delay, LeastDelay, MostDelay}},
    {"Schrittweite", TWholeNumber{&TLessonStep::StepWidth, LeastStepWidth, MostStepWidth}},
    {"Gitter", &TLessonStep::GridShown},
    {"Millimeterpapier", &TLessonStep::GraphPaperShown},
    {"Achsen", &TLessonStep::AxesShown},
    {"Krümmungskreis", &TLessonStep::OsculatingCircle},
    {"Normale", &TLessonStep::Normal},
    {"WendepunkteUndScheitel", &TLessonStep::CurvaturePoints},
    {"Definitionslücken", &TLessonStep::Gaps},
    {"Präsentation", &TLessonStep::Presentation},
    {"ZoomenUndVerschieben", &TLessonStep::ZoomAndPan},
    {"Wertetabelle", &TLessonStep::ValueTable},
    {"Ausschnitt", &TLessonStep::View},
}};

// Changes A to Z alone, so the bytes of a UTF-8 umlaut pass through as they are.
char LowerCaseAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only `word` is lowered, so `lowerCase` must be given in small letters; words of different length
// are never equal.
bool SameLetters(std::string_view word, std::string_view lowerCase) {
    return std::ranges::equal(word, lowerCase,
                              [](char a, char b) { return LowerCaseAscii(a) == b; });
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, at
// most 24 characters, so the buffer holds it: 1.5 gives "1,5".
std::string NumberText(double number) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
    std::string written(text.data(), end);
    std::ranges::replace(written, '.', ',');
    return written;
}

// Takes the word by value because the comma is replaced in place. The whole word must be used up:
// "1,5" gives 1.5, but "1,5x" and "1,5,2" stop early and give nothing.
std::optional<double> NumberNamed(std::string word) {
    std::ranges::replace(word, ',', '.');
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return number;
}

// The words of `text` between blanks and tabs.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t at = text.find_first_not_of(" \t"); at != std::string_view::npos;) {
        // After the last word find_first_of gives npos, which min cuts to the size; the next
        // search from there finds nothing and ends the loop.
        const std::size_t end = std::min(text.find_first_of(" \t", at), text.size());
        words.emplace_back(text.substr(at, end - at));
        at = text.find_first_not_of(" \t", end);
    }
    return words;
}

// from_chars also accepts "nan" and "inf". Both fail here, since a comparison with NaN is false;
// keep the tests in this positive form, as their negation would let NaN through.
bool WithinLimits(const TLessonView& view) {
    return view.Zoom >= LeastZoom && view.Zoom <= MostZoom &&
           std::fabs(view.CentreX) <= MostCentre && std::fabs(view.CentreY) <= MostCentre;
}

} // namespace

std::span<const TStepKey> StepKeys() {
    return Keys;
}

// Compares byte for byte, so unlike a switch's word, a key must have its exact capitals. The
// pointer leads into the constant table and stays valid for the whole run.
const TStepKey* FindStepKey(std::string_view name) {
    const auto* found =
        std::ranges::find_if(Keys, [&](const TStepKey& key) { return key.Name == name; });
    return found == Keys.end() ? nullptr : found;
}

std::string_view SwitchWord(bool on) {
    return on ? "ja" : "nein";
}

std::optional<bool> SwitchNamed(std::string_view word) {
    for (const std::string_view on : {"ja", "true", "1"})
        if (SameLetters(word, on)) return true;
    for (const std::string_view off : {"nein", "false", "0"})
        if (SameLetters(word, off)) return false;
    return std::nullopt;
}

std::string ViewText(const TLessonView& view) {
    return NumberText(view.Zoom) + ' ' + NumberText(view.CentreX) + ' ' + NumberText(view.CentreY);
}

std::optional<TLessonView> ViewNamed(std::string_view text) {
    const std::vector<std::string> words = Words(text);
    if (words.size() != 3) return std::nullopt;
    const auto zoom = NumberNamed(words[0]);
    const auto x = NumberNamed(words[1]);
    const auto y = NumberNamed(words[2]);
    if (!zoom || !x || !y) return std::nullopt;
    const TLessonView view{*zoom, *x, *y};
    return WithinLimits(view) ? std::optional(view) : std::nullopt;
}

std::optional<std::string> ValueText(const TLessonStep& step, const TStepMember& member) {
    using TText = std::optional<std::string>;
    // The visitor needs a lambda for each kind of member in TStepMember, all returning the same
    // type, hence TText. A new kind does not compile until it is handled here.
    return std::visit(
        TOverloaded{
            [&](std::string TLessonStep::*text) -> TText { return step.*text; },
            [&](const TWholeNumber& number) -> TText {
                return std::to_string(step.*number.Member);
            },
            [&](bool TLessonStep::*on) -> TText { return std::string(SwitchWord(step.*on)); },
            [&](std::optional<TLessonView> TLessonStep::*view) -> TText {
                if (!(step.*view)) return std::nullopt;
                return ViewText(*(step.*view));
            },
        },
        member);
}
