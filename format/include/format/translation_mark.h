#pragma once
// Marks a text of the plain C++ parts (format/, the command line) for Qt's lupdate, which
// copies it into the translations; the text itself stays as it is. Spelled as Qt spells it,
// since lupdate knows the mark by that name alone, and defined here because those parts are
// plain C++ without Qt.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
