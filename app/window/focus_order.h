#pragma once
// Tab walks only the controls the user can see. Qt counts a control as visible while a panel
// above it is too short to show it, and such a control would take the focus and swallow what
// is typed. So whenever a widget moves, resizes, shows or hides, every control that a panel
// cuts off takes no focus until it is in sight again, and the focus moves on from it.

class QWidget;

// Keeps the focus chain of `window` to its shown controls for as long as it lives.
void KeepFocusOnShownControls(QWidget* window);
