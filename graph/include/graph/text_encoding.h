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
