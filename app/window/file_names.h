#pragma once
// File names the window's dialogs give back.

#include <QString>

class QWidget;

// The file a name from a save dialog stands for: with ".`extension`" (given without its dot)
// added where the name lacks it, in any case of letters. When something of that name is there
// already the user is asked first whether to replace it; empty when they decline. The save
// dialogs leave this question to it, since they would ask it for the name as typed.
QString ConfirmedSaveName(QWidget& parent, const QString& title, const QString& fileName,
                          const QString& extension);
