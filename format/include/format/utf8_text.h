#pragma once
// Characters and Windows-1252 text as UTF-8, for the messages.

#include <string>
#include <string_view>

// A surrogate or a number beyond Unicode gives the replacement character.
std::string Utf8(char32_t character);

std::string Utf8FromWindows1252(std::string_view bytes);
