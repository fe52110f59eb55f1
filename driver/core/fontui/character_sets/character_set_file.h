// Character-set files (".tcs"): an encoding table, and optionally a choice among its codes.
#pragma once

#include <bitset>
#include <optional>

#include "core/model/fonts/font_values.h"

class UPage;

// A bit for each code of an encoding table.
using CodeSelection = std::bitset<kEncodingTableSize>;
// All but the control codes.
CodeSelection GetPrintableCodes();

struct CharacterSetFile {
    u16 codePage = 0;  // From which the table was derived.
    FullEncodingTable table{};
    std::optional<CodeSelection> selection;
};

// Nothing for bytes that are no such file, or only a part of one.
std::optional<CharacterSetFile> ParseCharacterSetFile(Bytes bytes);
ByteArray FormatCharacterSetFile(const CharacterSetFile& content);

// Lets the user choose the files of one dialog.
class CharacterSetFileChooser {
public:
    explicit CharacterSetFileChooser(UPage& owner) : page(owner) {}

    // Nothing when the user cancels or the file is refused.
    std::optional<CharacterSetFile> LoadFile();
    // False when the user cancels, or has been told why the file cannot be written.
    [[nodiscard]] bool SaveFile(const CharacterSetFile& content);
    // Of the file that was last loaded or saved, without directory and extension.
    OString GetName() const;

private:
    std::optional<OString> ChoosePath(bool saving) const;

    UPage& page;
    OString lastPath;
};
