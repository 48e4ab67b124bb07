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

bool KeepSettings(QSettings& settings) {
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool SaveLanguage(TLanguage language) {
    QSettings settings = VellorindSettings();
    settings.setValue(LanguageKey, QString::fromLatin1(LanguageCode(language)));
    return KeepSettings(settings);
}
