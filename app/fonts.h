#pragma once
// The window's typeface: Verdana where installed, else the closest sans-serif.

#include <QFont>

QFont VerdanaFont(int pixelSize, bool bold = false, bool italic = false);
