#pragma once
// The typeface of the window and the plot: Verdana where installed, else DejaVu Sans, else
// the closest sans-serif.

#include <QFont>

QFont VerdanaFont(int pixelSize, bool bold = false, bool italic = false);
