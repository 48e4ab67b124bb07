#pragma once
// Input as the programs' messages quote it.

#include <string>
#include <string_view>

// `text` between single quotes, cut after 80 characters (marked by "..." after the closing
// quote), with control characters and bytes that are not UTF-8 escaped as \t, \x1B or \u009B:
// a long line cannot flood the terminal, and no escape sequence reaches it.
std::string Quoted(std::string_view text);

// The same without the quotes, for a message that sets its own („…“).
std::string Escaped(std::string_view text);
