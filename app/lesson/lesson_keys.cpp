#include "lesson_keys.h"

#include <algorithm>
#include <array>

namespace {

// German words, since German is the program's language and teachers write these files.
constexpr std::array<TStepKey, 16> Keys{{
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
}};

char LowerCaseAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetters(std::string_view word, std::string_view lowerCase) {
    return std::ranges::equal(word, lowerCase,
                              [](char a, char b) { return LowerCaseAscii(a) == b; });
}

} // namespace

std::span<const TStepKey> StepKeys() {
    return Keys;
}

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
