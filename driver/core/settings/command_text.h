// Printer commands as users type them: with the function character "^", ^M and ^<CR> and ^#0D are a carriage return.
#pragma once

#include "core/library/ostring.h"

class PrinterSettings;

constexpr char kDeleteChar = 127;

// "NUL" to "US", "SP" and "DEL"; empty for any other character.
OString GetControlCharName(char c);
// Turns the text, in place, into the bytes to send and a NUL. Gives the number of bytes, among which NULs may be.
// The character set tells which bytes lead a double-byte character.
u32 ConvertCommandText(const PrinterSettings& settings, char* text, u32 charset);
