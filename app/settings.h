#pragma once
// Where the window keeps what it remembers between runs: the platform's usual place.

#include <QSettings>

QSettings VellorindSettings();
