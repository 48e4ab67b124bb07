#pragma once
// The English texts of the program, generated at build time from translations/vellorind_en.ts:
// one row for each German source of a context and its translators' comment ("" for none),
// sorted by context, source and comment, bytewise.

#include <cstddef>

struct TEnglishText {
    const char* Context;
    const char* Source;
    const char* Comment;
    const char* Text;
};

extern const TEnglishText EnglishTexts[];
extern const std::size_t EnglishTextCount;
