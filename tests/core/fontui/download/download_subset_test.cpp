/*
 * Runs the dialog that picks which codes of a bitmap font are downloaded. A list of named subsets
 * and a grid of codes act on the same selection: an item sets the cells, and a change in the grid
 * decides which item is shown. OK writes the table, name and character set into the font and the
 * codes into the subset. Without OK both stay as they were, which several tests rely on when they
 * run the dialog twice.
 */
#include "core/fontui/download/download_subset.h"

#include "core/fontui/character_dialog_fixture.h"
#include "core/printer/font_download.h"
#include "resources/download_subset_ids.h"

namespace {

// Meant for ASCII. Where char is signed, a higher character would turn negative and then be no
// valid index.
CodeSelection Codes(std::string_view characters) {
    CodeSelection codes;
    for (const char c : characters) codes.set(c);
    return codes;
}

class DownloadSubset : public CharacterDialogTest {
protected:
    // The grid exists only while the dialog is open, so the pointer is set anew at the start of
    // each script and must not be used after Run.
    void Run(Script script) {
        ui.ExpectDialog([&](Dialog& dialog) {
            grid = &GetGrid(dialog, IDC_SUBSET_GRID);
            script(dialog);
        });
        RunDownloadSubsetDialog(UPage(GetDriver(), nullptr), font, subset);
    }

    // The items after the predefined ones, and the selected one in brackets.
    static OString DescribeList(const Dialog& dialog) {
        const Texts items = dialog.GetItems(IDC_SUBSET_LIST);
        OString text;
        // Seven predefined items come first and are skipped. With nothing after them the result is
        // just the selected item, such as "[Digits]".
        for (size_t i = 7; i < items.size(); ++i) text += items[i] + ' ';
        return text + '[' + dialog.GetText(IDC_SUBSET_LIST) + ']';
    }

    DownloadedFont font{.type = FontType::kBitmap,
                        .faceName = kFace,
                        .encodingTable = BuildCodePageToUnicodeTable(1252),
                        .encodingName = "Western"};
    CodeSelection subset = GetPrintableCodes();
    UCharacterGrid* grid = nullptr;
};

TEST_F(DownloadSubset, APredefinedSubsetSelectsTheCodesOfItsCharacters) {
    const CodeSelection digits = Codes("0123456789");
    const CodeSelection capitals = Codes("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The order is that of the list, as the loop selects by index. In the ASCII case the shift
    // binds tighter than the &, so the mask keeps the lower half, codes 0 to 127, of the printable
    // ones.
    const std::pair<u32, CodeSelection> cases[] = {
        {IDS_SUBSET_DIGITS, digits | Codes(" ,-.")},
        {IDS_SUBSET_DIGITS_AND_SIGNS, digits | Codes(" \"#$%()*+,-./:<=>")},
        {IDS_SUBSET_CAPITALS, capitals | Codes(" ")},
        {IDS_SUBSET_CAPITALS_AND_PUNCTUATION, capitals | Codes(" !\"#&'*,-.:;?_`")},
        {IDS_SUBSET_CAPITALS_AND_DIGITS, capitals | digits | Codes(" ,-.")},
        {IDS_SUBSET_CAPITALS_DIGITS_AND_SIGNS, capitals | digits | Codes(" !\"#$%&'()*+,-./:;<=>?_`")},
        {IDS_SUBSET_ASCII, GetPrintableCodes() & CodeSelection().set() >> 128},
    };
    font.encodingTable[200] = ' ';  // The character counts, not its code.
    int index = 0;
    for (auto [textId, codes] : cases) {
        Run([&](Dialog& dialog) {
            dialog.SelectIndex(IDC_SUBSET_LIST, index++);
            dialog.Ok();
        });
        EXPECT_EQ(font.encodingName, LoadText(textId));
        // Every one of the subsets contains the space, so code 200, which now stands for a space,
        // is expected in each. The structured binding holds a copy, so the table itself is not
        // changed.
        EXPECT_EQ(subset, codes.set(200)) << font.encodingName;
    }
}

TEST_F(DownloadSubset, TheListNamesWhatIsSelected) {
    Run([&](Dialog& dialog) {
        EXPECT_EQ(DescribeList(dialog), "Western [Western]");
        ClickCell(*grid, 'a');
        ClickCell(*grid, 'b');
        EXPECT_EQ(DescribeList(dialog), "Western Modified Subset [Modified Subset]");
        // A click toggles a cell. Once both are back, the selection equals that of the code page
        // again, and the item for the modified subset disappears.
        ClickCell(*grid, 'a');
        ClickCell(*grid, 'b');
        EXPECT_EQ(DescribeList(dialog), "Western [Western]");

        ClickCell(*grid, 'a');
        dialog.Select(IDC_SUBSET_LIST, "Digits");
        // Choosing a predefined subset also drops the modified one from the list.
        EXPECT_EQ(DescribeList(dialog), "Western [Digits]");
        dialog.Screenshot("Font Subset digits");
        dialog.Ok();
    });

    // Reopened on a predefined subset, there is no item for the code page.
    Run([&](Dialog& dialog) {
        ClickCell(*grid, 'E');
        ClickCell(*grid, 'E');
        EXPECT_EQ(DescribeList(dialog), "[Digits]");
        ClickCell(*grid, 'E');
        dialog.Ok();
    });
    EXPECT_EQ(subset, Codes(" ,-.0123456789E"));
    EXPECT_EQ(font.encodingName, "Modified Subset");
}

TEST_F(DownloadSubset, AModifiedCharacterCountsOnlyOnOk) {
    // The run without OK comes first, so that the second one also shows that nothing was left
    // behind.
    for (const bool accept : {false, true}) {
        Run([&](Dialog& dialog) {
            ClickCell(*grid, 'a');
            // The text is a hexadecimal character: 32 is the digit '2'. That is why the Digits
            // subset includes code 0xB2 below.
            ModifyCell(*grid, 0xB2, "32");
            EXPECT_EQ(DescribeList(dialog), "Modified Subset [Modified Subset]");
            dialog.Select(IDC_SUBSET_LIST, "Digits");
            EXPECT_TRUE(grid->IsSelected(0xB2));
            // The modified subset can be selected again after Digits. It brings back the selection
            // without 'a', which the last check expects after OK.
            dialog.Select(IDC_SUBSET_LIST, "Modified Subset");
            if (accept) dialog.Ok();
        });
        EXPECT_EQ(font.encodingTable[0xB2], accept ? '2' : 0xB2);
        EXPECT_EQ(font.encodingName, accept ? "Modified Subset" : "Western");
        EXPECT_EQ(subset, GetPrintableCodes().set('a', !accept));
    }
}

TEST_F(DownloadSubset, AFileKeepsTableAndSelection) {
    SKIP_WITHOUT_THREADS();
    font.charset = GREEK_CHARSET;
    Run([&](Dialog& dialog) {
        dialog.Select(IDC_SUBSET_LIST, "Digits");
        ClickCell(*grid, '$');
        ModifyCell(*grid, '$', "20AC");
        ChooseFile(dialog, IDC_SUBSET_FILE, IDM_SUBSET_SAVE, "Prices.tcs");
        EXPECT_EQ(DescribeList(dialog), "Prices [Prices]");
    });
    // The file stores a code page and not the character set: Greek becomes 1253.
    EXPECT_EQ(ReadSetFile("Prices.tcs").codePage, 1253);

    // Set back so that the Greek character set after loading can only come from the file. The
    // first run ended without OK, so the euro sign in the table must come from there too.
    font.charset = ANSI_CHARSET;
    Run([&](Dialog& dialog) {
        ChooseFile(dialog, IDC_SUBSET_FILE, IDM_SUBSET_LOAD, "Prices.tcs");
        dialog.Ok();
    });
    EXPECT_EQ(font.encodingName, "Prices");
    EXPECT_EQ(font.charset, GREEK_CHARSET);
    EXPECT_EQ(font.encodingTable['$'], 0x20AC);
    EXPECT_EQ(subset, Codes(" $,-.0123456789"));
}

TEST_F(DownloadSubset, AFileWithoutSelectionOrAnsiCodePageLoadsWhole) {
    SKIP_WITHOUT_THREADS();
    WriteSetFile("Oem.tcs", {866});
    WriteSetFile("None.tcs", {0});
    // A selection that differs from the printable codes, so the check at the end shows that
    // loading replaced it.
    subset = Codes("\tA");
    Run([&](Dialog& dialog) {
        ChooseFile(dialog, IDC_SUBSET_FILE, IDM_SUBSET_LOAD, "Oem.tcs");
        ChooseFile(dialog, IDC_SUBSET_FILE, IDM_SUBSET_LOAD, "None.tcs");
        EXPECT_EQ(DescribeList(dialog), "None [None]");
        dialog.Ok();
    });
    // Code page 866 leads to the Russian character set, and the 0 in the second file leaves that
    // in place.
    EXPECT_EQ(font.charset, RUSSIAN_CHARSET);
    EXPECT_EQ(subset, GetPrintableCodes());
}

TEST_F(DownloadSubset, ADamagedFileOrAFailedSaveChangesNothing) {
    SKIP_WITHOUT_THREADS();
    // The file has a different code page and selects only 'A', so any part of it that was taken
    // over would show in the checks below.
    WriteSetFile("Cut.tcs", {1251, {}, Codes("A")}, 1);
    Run([&](Dialog& dialog) {
        ChooseFile(dialog, IDC_SUBSET_FILE, IDM_SUBSET_LOAD, "Cut.tcs");
        FailToSave(dialog, IDC_SUBSET_FILE, IDM_SUBSET_SAVE);
        // OK is pressed on purpose: even an accepted dialog must carry nothing over from the two
        // failures.
        dialog.Ok();
    });
    EXPECT_EQ(font.encodingName, "Western");
    EXPECT_EQ(font.charset, ANSI_CHARSET);
    EXPECT_EQ(font.encodingTable, BuildCodePageToUnicodeTable(1252));
    EXPECT_EQ(subset, GetPrintableCodes());
}

}  // namespace
