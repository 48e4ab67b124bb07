#include "settings.h"

#include <QFileInfo>
#include <QIODevice>

namespace {

const QString LanguageKey = QStringLiteral("language");
const QString Name = QStringLiteral("Vellorind");

// The folder QSettings keeps the files of `scope` in. A QSettings reads its files as it is
// made, so the folder is asked of one whose files do not exist.
QString SettingsFolder(QSettings::Scope scope) {
    const QSettings probe(QSettings::NativeFormat, scope, QStringLiteral("Vellorind-probe"),
                          QStringLiteral("probe"));
    return QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
}

bool KeepsNothing(QIODevice&, QSettings::SettingsMap&) {
    return false;
}

bool WritesNothing(QIODevice&, const QSettings::SettingsMap&) {
    return false;
}

// Settings that read no file and cannot be kept, so that the window still starts and says so.
QSettings RefusedSettings() {
    static const QSettings::Format refused =
        QSettings::registerFormat(QStringLiteral("refused"), KeepsNothing, WritesNothing);
    return QSettings(refused, QSettings::UserScope, Name, Name);
}

} // namespace

bool SettingsAreRefused() {
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        const QString folder = SettingsFolder(scope);
        for (const QString& file : {folder + QStringLiteral("/Vellorind/Vellorind.conf"),
                                    folder + QStringLiteral("/Vellorind.conf")}) {
            const QFileInfo info(file);
            if (info.exists() && !info.isFile()) return true;
        }
    }
    return false;
}

QSettings VellorindSettings() {
    if (SettingsAreRefused()) return RefusedSettings();
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Name, Name);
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
