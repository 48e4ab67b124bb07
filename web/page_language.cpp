/*
 * Looks up the page's texts in the sorted English table while English is switched on, and
 * otherwise hands back the German source. The switch is one flag for the whole program, German at
 * the start.
 */
#include "page_language.h"

#include "english_texts.h"
#include "layers/translated_text.h"

#include <algorithm>
#include <cstring>

namespace {

bool english = false;

bool Before(const TEnglishText& row, const TEnglishText& key) {
    // The order must be that of the table (context, source, comment, bytewise), or the binary
    // search misses rows.
    if (const int context = std::strcmp(row.Context, key.Context); context != 0) return context < 0;
    if (const int source = std::strcmp(row.Source, key.Source); source != 0) return source < 0;
    return std::strcmp(row.Comment, key.Comment) < 0;
}

const char* EnglishText(const char* context, const char* source, const char* comment) {
    const TEnglishText key{context, source, comment, nullptr};
    const TEnglishText* end = EnglishTexts + EnglishTextCount;
    const TEnglishText* row = std::lower_bound(EnglishTexts, end, key, Before);
    // lower_bound finds the first row not before the key; if the key is not before that row
    // either, the two are equal.
    return row == end || Before(key, *row) ? nullptr : row->Text;
}

} // namespace

void UseEnglish(bool on) {
    english = on;
}

bool EnglishInUse() {
    return english;
}

// As Qt's translator looks up: with the comment, then without; a text the table lacks stays
// German.
std::string TranslatedTemplate(const char* context, const char* source, const char* comment) {
    if (!english) return source;
    const char* text = nullptr;
    if (comment != nullptr && comment[0] != '\0') text = EnglishText(context, source, comment);
    if (text == nullptr) text = EnglishText(context, source, "");
    return text != nullptr ? text : source;
}
