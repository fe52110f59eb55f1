// Code pages, font character sets, and the UTF-8 converter.
#pragma once

#include <string>
#include <string_view>

#include "core/library/ostring.h"

constexpr u32 kWesternCodePage = 1252;

// What the look-ups give when there is no character set.
constexpr u8 kNoCharset = 255;

// 0 when there is none.
u32 CharsetToCodePage(u8 charset);
u8 CodePageToCharset(u32 codePage);
u8 OemCodePageToCharset(u32 codePage);
u8 IsoRegistrationToCharset(u32 number);
u8 Iso8859PartToCharset(u32 part);
u8 EncodingNameToCharset(const OString& name);
bool IsDbcsCodePage(u32 codePage);

// Each half of a surrogate pair becomes its own three bytes: settings files and the monitor hold that form.
std::string WideToUtf8(std::wstring_view text);
// Takes that form and four-byte sequences. A sequence cut off by the end is dropped.
std::wstring Utf8ToWide(std::string_view text);
