/*
 * Looks up the template by the message's context first, then fills in its arguments.
 */
#include "layers/translated_text.h"

std::string TranslatedText(const TMessage& message) {
    return FilledTemplate(TranslatedTemplate(message.Context, message.Template), message.Arguments);
}
