// The styles of a Windows font family, their names, and the other lists from which a font is chosen.
#pragma once

#include <optional>
#include <span>

#include "core/model/fonts/font_enumerator.h"
#include "core/model/fonts/log_font.h"

class UComboBox;
class UControlHost;

constexpr char kDefaultFaceName[] = "Arial";

using FontFaces = std::span<const FontFace* const>;

// "Regular", "Italic", "Bold Italic".
OString GetStyleName(const UControlHost& texts, FontStyle style);
// "Arial", "Arial Italic", "Arial Bold Italic".
OString GetStyledFaceName(const UControlHost& texts, const OString& faceName, FontStyle style);
// Lists the styles of the faces and selects the wanted or the nearest one, which it gives; `wanted` without faces.
FontStyle FillStyleList(const UControlHost& texts, UComboBox& list, FontFaces faces, FontStyle wanted);
// The character set of the last face with that style; ANSI when there is none.
u8 GetCharsetOfStyle(FontFaces faces, FontStyle style);

// Replaces the items by the usual character widths, "200%" to "33%".
void FillWidthList(UComboBox& list);
// Selects the item with that text, or else writes the text into the edit field.
void SelectOrSetText(UComboBox& list, const OString& text);
// What the user has just typed or picked, by the list's notification code; nothing for any other notification.
std::optional<OString> GetEnteredText(const UComboBox& list, u16 notification);
