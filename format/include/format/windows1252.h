#pragma once
// The program's texts are single bytes of the Windows-1252 code page; the painter, the widgets
// and a terminal want Unicode.

// The character of a byte. The five bytes the code page leaves unassigned keep the C1 control
// character of the same number, so that every byte survives the way there and back.
char16_t Windows1252Character(unsigned char byte);

// The byte of a character; '?' for a character outside the code page.
char Windows1252Byte(char32_t character);

// The byte of the capital letter where the code page has one (a to z, à to þ, š, œ, ž, ÿ), else
// the byte itself: é becomes É, ß and µ stay.
char UpperCaseWindows1252(char byte);
