#pragma once
// The language the program's texts are in: German without a translator, any other with the
// translation built into the program (:/i18n/vellorind_<code>.qm). Qt's own texts, those of
// its dialogs, follow with Qt's translation from the system (qtbase_<code>.qm).

#include "command_line/language.h"
#include "format/message_template.h"

#include <string>

// Installs the translator of `language` in place of the one before, if any. Qt then tells every
// widget (QEvent::LanguageChange), which the window takes to apply its texts anew. False, with
// the language as it was, if the translation cannot be loaded.
bool UseLanguage(TLanguage language);

TLanguage CurrentLanguage();

// A message of the plain C++ parts (format/message_template.h) in the language in use, in UTF-8.
std::string TranslatedMessage(const TMessage& message);
