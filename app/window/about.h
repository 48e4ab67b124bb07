#pragma once
// "Über Vellorind" at the end of the Extras menu: what the program is, which version of it and
// of Qt, and where its manual pages are.

#include <QString>

class QWidget;
class TExtrasMenu;

// The box's text (rich text), in the language in use.
QString AboutText();

void AddAboutCommand(TExtrasMenu& extras, QWidget* window);
