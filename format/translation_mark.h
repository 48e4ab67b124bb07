#pragma once
// Marks a text of format/ for Qt's lupdate, which copies it into the translations; the text
// itself stays as it is. Spelled as Qt spells it, since lupdate knows the mark by that name
// alone, and defined here because format/ is plain C++ without Qt.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
