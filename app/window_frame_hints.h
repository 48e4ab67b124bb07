#pragma once
// The main window's frame on X11: it moves, maximizes and closes, and its border does not
// resize. Qt writes the Motif window manager hints from the window flags and allows resizing
// whenever it allows maximizing, so they are written again once Qt has written its own.
// Other platforms keep the frame the window flags give.

class QWidget;

// Keeps the design's frame for `window` for as long as it lives.
void KeepDesignFrame(QWidget* window);
