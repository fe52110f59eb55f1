// The dialog that shows one encoding and its characters.
#pragma once

#include "core/library/array.h"

class UPage;

// What the rendering part tells about an encoding.
struct EncodingTable {
    OString fontName;
    WordArray characters;  // The Unicode value of each of the 256 codes; empty when there is no table.
};

// Leaves out what does not lie within the answer to EscapeCode::kGetEncodingTable.
EncodingTable ReadEncodingTable(Bytes answer);

// `columns` holds the encoding's name and its description.
void ShowEncodingProperties(const UPage& parent, const StringArray& columns);
