// The values that the font records have in common, and their text forms.
#pragma once

#include <array>

#include "core/library/array.h"

enum class FontType : u16 { kUnknown, kTrueType, kBitmap, kPostScript, kIntellifont, kSpeedo };

// The words of the settings file; any other word is kUnknown.
OString FontTypeToName(FontType type);
FontType FontTypeFromName(const OString& name);

// Scale factors are stored as unsigned 16.16 fixed-point numbers.
constexpr u32 kFixedOne = 0x10000;
float FixedToFactor(u32 fixed);
u32 FactorToFixed(double factor);

// Point sizes are stored in tenths.
constexpr u16 kDefaultPointSize = 120;
u32 PointsToTenths(double points);
OString FormatPointSize(u32 tenths);
u32 ParsePointSize(const OString& text);

// A storage location is as a rule a memory module's letter, and is written as that; else as eight hexadecimal digits.
OString FormatLocation(u32 location);
// 0 for a text of another length.
u32 ParseLocation(const OString& text);

// An encoding table gives the Unicode value of each byte code, 0 for a code that is not in the font. A record holds it
// as a WordArray that is empty or has all entries.
constexpr int kEncodingTableSize = 256;
using FullEncodingTable = std::array<u16, kEncodingTableSize>;
// Both pad with zeros, or cut.
FullEncodingTable ToFullEncodingTable(const WordArray& table);
WordArray EncodingTableFromBytes(Bytes bytes);
// Continues a change hash. An empty table adds nothing.
u32 HashEncodingTable(const WordArray& table, u32 seed);
