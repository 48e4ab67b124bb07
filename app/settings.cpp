/*
 * Keeps the chosen language in the user's native settings store. It is written as its LanguageCode
 * and read back through LanguageNamed; a stored text that names no language gives German.
 */
#include "settings.h"

namespace {

const QString LanguageKey = QStringLiteral("language");

} // namespace

QSettings VellorindSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vellorind"),
                     QStringLiteral("Vellorind"));
}

TLanguage SavedLanguage() {
    const QString code = VellorindSettings().value(LanguageKey).toString();
    return LanguageNamed(code.toStdString()).value_or(TLanguage::German);
}

void SaveLanguage(TLanguage language) {
    VellorindSettings().setValue(LanguageKey, QString::fromLatin1(LanguageCode(language)));
}
