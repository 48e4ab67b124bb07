#pragma once
// Formula texts are single-byte Windows-1252; the painter wants Unicode.

#include <QString>
#include <string_view>

QString Windows1252ToQString(std::string_view text);
