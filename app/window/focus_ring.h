#pragma once
// A frame in the highlight colour around the control that has the focus, shown once the focus
// moves by the keyboard and hidden again when it moves by the mouse, so that the window looks
// as designed until someone uses the keys. It draws over the window, whatever the control's
// own style paints or leaves out (a slider shows no focus of its own).

class QWidget;

// Frames the focused control of `window` for as long as the window lives.
void ShowKeyboardFocus(QWidget* window);
