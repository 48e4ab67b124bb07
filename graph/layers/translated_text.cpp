#include "layers/translated_text.h"

#include <QCoreApplication>

std::string TranslatedText(const TMessage& message) {
    const QString text = QCoreApplication::translate(message.Context, message.Template);
    return FilledTemplate(text.toStdString(), message.Arguments);
}
