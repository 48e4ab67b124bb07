#pragma once
// The main window's frame on X11: it moves, maximizes and closes, and its border does not
// resize. Qt derives the Motif window manager hints from the window flags and allows resizing
// whenever it allows maximizing, so the window writes the design's hints after Qt. Some window
// managers will not maximize a window they may not resize (openbox, mutter), some resize it
// anyway (KWin); the actions they allow tell, and then maximizing wins: the border resizes
// again, but never below the design size, where the title bar loses its buttons. Other
// platforms keep the frame the window flags give.

#include <QSize>

class QWidget;

// Keeps the design's frame for `window` for as long as it lives.
void KeepDesignFrame(QWidget* window, QSize designSize);
