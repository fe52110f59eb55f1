// Digit strings, placeholders, and the filtering of string lists.
#pragma once

#include "core/library/array.h"

// False for an empty text.
bool IsAllDigits(const OString& text);
// 0 unless the text has exactly eight characters.
u32 HexToU32(const OString& text);
// The arguments take the places of "%1", "%2" and so on.
OString FillPlaceholders(OString text, std::initializer_list<OString> arguments);

void KeepListedItems(StringArray& items, const StringArray& allowed, bool caseSensitive);
void AddMissingItems(StringArray& items, const StringArray& more, bool caseSensitive);
