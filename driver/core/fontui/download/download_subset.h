// The dialog in which the characters of a bitmap font are chosen for download.
#pragma once

#include "core/fontui/character_sets/character_set_file.h"

class UPage;
struct DownloadedFont;

// On OK, which gives true, it changes the subset and the font's encoding table, encoding name and character set.
bool RunDownloadSubsetDialog(const UPage& parent, DownloadedFont& font, CodeSelection& subset);
