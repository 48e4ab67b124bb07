#pragma once
// Messages in the language in use: the translation of a message's template, filled with its
// arguments; the German template itself while no translation is installed.

#include "format/message_template.h"

#include <string>

// In UTF-8.
std::string TranslatedText(const TMessage& message);

// The translation of one template of `context` (with the translators' comment that tells two
// like templates apart, if any). Each platform links its own: Qt's installed translator on
// the desktop, the page's table in the browser.
std::string TranslatedTemplate(const char* context, const char* source,
                               const char* comment = nullptr);
