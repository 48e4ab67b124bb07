#include "settings.h"

QSettings VellorindSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vellorind"),
                     QStringLiteral("Vellorind"));
}
