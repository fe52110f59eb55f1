// What the tests of the two data-font dialogs share.
#pragma once

#include <map>

#include "core/fontui/font_dialogs.h"
#include "core/library/byte_reader.h"
#include "core/model/fonts/bar_code_data_font.h"
#include "core/model/fonts/data_font_list.h"
#include "core/model/fonts/rfid_data_font.h"
#include "core/ui/framework/page.h"
#include "support/page_fixture.h"

// The 16-bit words of an option block by their byte offsets.
using Words = std::map<int, int>;

// Those of the packed record that are not 0.
inline Words WordsOf(const DataFont& font) {
    const ByteBuffer record = font.Pack();
    const ByteReader block(Bytes(record).subspan(sizeof(DataFontHeader)));
    Words words;
    for (int offset = 0; const auto word = block.ReadAt<u16>(offset); offset += 2) {
        if (*word) words[offset] = *word;
    }
    return words;
}

inline int WordAt(const DataFont& font, int offset) { return WordsOf(font)[offset]; }

// Where both name an offset, `changes` holds.
inline Words Overlay(Words words, const Words& changes) {
    for (const auto& [offset, value] : changes) words[offset] = value;
    std::erase_if(words, [](const auto& word) { return word.second == 0; });
    return words;
}

class DataFontTest : public PageTest {
protected:
    bool Edit(DataFont& font, Script script, Here here = Here::current()) {
        const UPage parent(GetDriver(), nullptr);
        ui.ExpectDialog(std::move(script), here);
        return font.IsRfid() ? RunRfidFontDialog(parent, *font.AsRfid())
                             : RunBarCodeFontDialog(parent, *font.AsBarCode());
    }

    DataFontList& GetFonts() { return GetDriver().GetDataFonts(); }

    // The next Driver reads the list from the store.
    void StoreFonts() {
        GetFonts().Save(GetDriver().GetModel());
        CloseDriver();
    }
};
