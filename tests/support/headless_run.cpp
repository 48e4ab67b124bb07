/*
 * Points Qt, for the whole process, at the offscreen platform and at a temporary settings folder.
 */
#include "headless_run.h"

#include <QSettings>
#include <QtGlobal>

void PreferOffscreenPlatform() {
    // A variable that is set but empty counts as naming no platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

TFirstStartSettings::TFirstStartSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
}
