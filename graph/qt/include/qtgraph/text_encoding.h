#pragma once
// The program's texts are Windows-1252 bytes; the painter and the widgets hold Unicode.

#include <QString>
#include <string>
#include <string_view>

QString FromCp1252(std::string_view bytes);

// Characters outside Windows-1252 become "?".
std::string ToCp1252(const QString& text);

// The text's characters one for each byte ToCp1252 makes of them, for naming in messages.
std::u32string TypedCharacters(const QString& text);

// A formula as the formula box keeps it: capitals for the letters Windows-1252 has them for (é
// becomes É, Euler's number; ä becomes Ä), any other character, such as π or ß, as typed.
QString UpperCasedFormula(const QString& text);
