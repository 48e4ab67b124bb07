#pragma once
// File names the window's dialogs give back.

#include <QString>

// A name without `extension` (no dot) gets it; a name with it, in any case, stays.
QString WithExtension(const QString& fileName, const QString& extension);
