#pragma once
// Where the window keeps what it remembers between runs: the platform's usual place.

#include "language.h"

#include <QSettings>

QSettings VellorindSettings();

// The language the user chose in the window; German when none was chosen.
TLanguage SavedLanguage();
void SaveLanguage(TLanguage language);
