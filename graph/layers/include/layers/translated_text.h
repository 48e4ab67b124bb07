#pragma once
// Messages in the language in use: the translation of a message's template, filled with its
// arguments; the German template itself while no translator is installed.

#include "format/message_template.h"

#include <string>

// In UTF-8.
std::string TranslatedText(const TMessage& message);
