#include "layers/translated_text.h"

#include <QCoreApplication>

// The translator the program installed for its language, German when there is none.
std::string TranslatedTemplate(const char* context, const char* source, const char* comment) {
    return QCoreApplication::translate(context, source, comment).toStdString();
}
