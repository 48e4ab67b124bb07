#pragma once
// Where the window keeps what it remembers between runs: the platform's usual place.

#include "command_line/language.h"

#include <QSettings>

// A settings file that is a pipe, a device or a folder would hold the program at its start:
// then nothing is read, and nothing can be kept.
QSettings VellorindSettings();

// True where a file the settings are read from is no regular file.
bool SettingsAreRefused();

// Writes what `settings` holds now; false where it cannot be kept (a file that cannot be
// written, a folder that cannot be made).
bool KeepSettings(QSettings& settings);

// The language the user chose in the window; German when none was chosen.
TLanguage SavedLanguage();
// False where the choice cannot be kept.
bool SaveLanguage(TLanguage language);
