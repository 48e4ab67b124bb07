#pragma once
// Marks a text of the plain C++ parts (format/, the command line) for Qt's lupdate, which
// copies it into the translations; the text itself stays as it is. Spelled as Qt spells it,
// since lupdate knows the mark by that name alone, and defined here because those parts are
// plain C++ without Qt.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// A text with the comment that tells translators which of two like texts it is.
struct TCommentedText {
    const char* Text;
    const char* Comment;
};

#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(context, text, comment)                                                 \
    { text, comment }
#endif
