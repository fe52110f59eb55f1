/*
 * Drives the character set dialog through scripts and then checks what it left in the list of
 * names and values and in the list of custom sets. Editing a cell of a code page creates a pending
 * custom set, which is named, saved to a file, deleted or dropped before the user moves on.
 * Expected menus, messages and nested dialogs are queued before the click that opens them, so
 * their order in a script matters. The scripts run inside Run, while the fixture's grid pointer
 * refers to the open dialog.
 */
#include "core/fontui/character_dialog_fixture.h"
#include "core/fontui/font_dialogs.h"
#include "core/model/fonts/custom_character_set.h"
#include "core/printer/font_download.h"
#include "resources/character_set_ids.h"
#include "resources/code_page_ids.h"

namespace {

// The name an edited set carries in the list until the user gives it one.
constexpr char kPending[] = "New Character Set [Custom]";

// What the items of the list carry: the code page in the low word, the one the set was made from in the high word.
std::vector<u32> GetSetData(const Dialog& dialog) {
    const HWND list = dialog.GetItem(IDC_CODE_PAGE);
    std::vector<u32> data;
    for (int index = 0; index < SendMessageW(list, CB_GETCOUNT, 0, 0); ++index) {
        data.push_back(static_cast<u32>(SendMessageW(list, CB_GETITEMDATA, index, 0)));
    }
    return data;
}

// Lists two code pages and the custom set "A*", which is made from the first.
class CharacterSetDialog : public CharacterDialogTest {
protected:
    CharacterSetDialog() { sets.Add(CustomCharacterSet("A* [Custom]", 1253, BuildCodePageToUnicodeTable(1253))); }

    // Sets the grid before the script starts, since the control exists only with its dialog.
    // Scripts must therefore read the pointer when they run, not when they are built.
    bool Run(Script script) {
        ui.ExpectDialog([&](Dialog& dialog) {
            grid = &GetGrid(dialog, IDC_CHARACTER_SET_GRID);
            script(dialog);
        });
        return RunCharacterSetDialog(UPage(GetDriver(), nullptr), info, sets);
    }

    void ExpectKeepQuestion(int answer) { ui.ExpectMessage("has not been saved", answer); }
    // Queues the question and then the naming dialog, in the order they appear. The script copies
    // the name because it runs after this method has returned.
    void ExpectToKeepAs(const OString& name) {
        ExpectKeepQuestion(IDYES);
        ui.ExpectDialog([=](Dialog& dialog) {
            // OK stays disabled until a name has been entered.
            EXPECT_FALSE(dialog.IsEnabled(IDOK));
            dialog.Type(IDC_CHARACTER_SET_NAME, name);
            dialog.Ok();
        });
    }
    // Opens the menu just to look at the command and chooses nothing. The menu's script runs
    // during the click, so the result is known when the click returns.
    bool CanDelete(Dialog& dialog) {
        bool enabled = false;
        ui.ExpectMenu([&](Menu& menu) { enabled = menu.IsEnabled(IDM_CHARACTER_SET_DELETE); });
        dialog.Click(IDC_CHARACTER_SET_MANAGE);
        return enabled;
    }
    void Delete(Dialog& dialog, const OString& name, int answer) {
        ui.ExpectMenu(IDM_CHARACTER_SET_DELETE);
        ui.ExpectMessage(name, answer);
        dialog.Click(IDC_CHARACTER_SET_MANAGE);
    }

    // The names and values run in parallel. A custom set has 0 in its low word, which tells it
    // from the code page 1253 that it was made from.
    ModifyCharacterSetInfo info{.screenFont = kFace,
                                .names = {"Greek", "Western", "A* [Custom]"},
                                .values = {MAKELONG(1253, 1253), MAKELONG(1252, 1252), MAKELONG(0, 1253)}};
    CustomCharacterSetList sets;
    UCharacterGrid* grid = nullptr;
};

TEST_F(CharacterSetDialog, AChangedCodePageIsKeptAsACustomSet) {
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        EXPECT_EQ(ReadCell(*grid, 0xE1), "03B1");
        EXPECT_EQ(GetSetData(dialog),
                  (std::vector<u32>{MAKELONG(1253, 1253), MAKELONG(1252, 1252), MAKELONG(0, 1253)}));
        dialog.Select(IDC_CODE_PAGE, "Western");
        // Code page 1252 already gives U+00E1 for 0xE1, so this is no change and must not create a
        // pending set.
        ModifyCell(*grid, 0xE1, "E1");
        EXPECT_FALSE(CanDelete(dialog));

        ModifyCell(*grid, '$', "20AC");
        // The second edit goes into the same pending set, so the list grows by one entry and not
        // by two.
        ModifyCell(*grid, 0xFF, "41");
        EXPECT_EQ(dialog.GetItems(IDC_CODE_PAGE), (Texts{"Greek", "Western", "A* [Custom]", kPending}));
        EXPECT_EQ(dialog.GetText(IDC_CODE_PAGE), kPending);
        EXPECT_EQ(GetSetData(dialog).back(), 1252u << 16);
        EXPECT_TRUE(CanDelete(dialog));
        ExpectToKeepAs("A?");
        dialog.Ok();
    }));

    WordArray table = BuildCodePageToUnicodeTable(1252);
    table['$'] = 0x20AC;
    table[0xFF] = 'A';
    // The new set is appended after the three given entries, and its typed name gets the suffix
    // "[Custom]".
    EXPECT_EQ(info.selected, 3);
    EXPECT_EQ(info.names.GetAt(3), "A? [Custom]");
    EXPECT_EQ(info.values.GetAt(3), 1252u << 16);
    ASSERT_EQ(sets.GetSize(), 2);
    EXPECT_EQ(sets[1]->sourceCodePage, 1252);
    EXPECT_EQ(sets.GetEncodingTable("A? [Custom]"), table);
}

TEST_F(CharacterSetDialog, LeavingAChangedSetAsksAndSoDoesReplacingOne) {
    Run([&](Dialog& dialog) {
        const Texts before = dialog.GetItems(IDC_CODE_PAGE);
        ModifyCell(*grid, 'A', "42");
        // Answering No drops the pending set: its entry goes, and 'A' is 0041 again.
        ExpectKeepQuestion(IDNO);
        dialog.Select(IDC_CODE_PAGE, "Western");
        EXPECT_EQ(dialog.GetItems(IDC_CODE_PAGE), before);
        EXPECT_EQ(ReadCell(*grid, 'A'), "0041");

        ModifyCell(*grid, 'A', "43");
        ExpectKeepQuestion(IDYES);
        ui.ExpectDialog([&](Dialog& naming) {
            // Both spellings mean the existing set, as the suffix may be left out. Refusing the
            // replacement keeps the naming dialog open for the second try.
            for (const auto& [name, answer] : {std::pair{"A*", IDNO}, {"A* [Custom]", IDYES}}) {
                naming.Type(IDC_CHARACTER_SET_NAME, name);
                ui.ExpectMessage("Replace it?", answer);
                EXPECT_EQ(naming.TryOk(), answer == IDYES);
            }
        });
        dialog.Select(IDC_CODE_PAGE, "Greek");
        // Replacing reuses the entry of the old set, so the list looks as it did at the start.
        EXPECT_EQ(dialog.GetItems(IDC_CODE_PAGE), before);
        EXPECT_EQ(dialog.GetText(IDC_CODE_PAGE), "Greek");

        dialog.Select(IDC_CODE_PAGE, "Western");
        ModifyCell(*grid, 'A', "44");
        ExpectKeepQuestion(IDYES);
        ui.ExpectDialog([](Dialog& naming) { naming.Cancel(); });
        dialog.Ok();
    });
    EXPECT_EQ(info.selected, 0);
    // The replaced set now comes from 1252 instead of 1253, and its 'A' gives 0x43. The later edit
    // to 0x44, whose naming was cancelled, reached no set.
    EXPECT_EQ(info.values.GetAt(2), 1252u << 16);
    ASSERT_EQ(sets.GetSize(), 1);
    EXPECT_EQ(sets[0]->encodingTable['A'], 'C');
}

TEST_F(CharacterSetDialog, DeletesOnlyTheShownSetAndOnlyOnOk) {
    // This set is in the custom sets but not among the names of the dialog, so deleting the shown
    // set must leave it alone.
    sets.Insert(0, std::make_unique<CustomCharacterSet>("AB [Custom]", 1252, BuildCodePageToUnicodeTable(1252)));
    info.selected = 2;
    // The first round ends without OK and must leave both lists as they were, since the second
    // round repeats the same steps on them.
    for (const bool accept : {false, true}) {
        Run([&](Dialog& dialog) {
            ModifyCell(*grid, 'A', "42");
            // Deleting the pending set brings back the set it was made from, which the next two
            // deletions then name.
            Delete(dialog, kPending, IDYES);
            Delete(dialog, "A* [Custom]", IDNO);
            Delete(dialog, "A* [Custom]", IDYES);
            EXPECT_EQ(dialog.GetItems(IDC_CODE_PAGE), (Texts{"Greek", "Western"}));
            if (accept) dialog.Ok();
        });
        EXPECT_EQ(sets.GetSize(), accept ? 1 : 2);
        EXPECT_EQ(info.values.GetSize(), accept ? 2 : 3);
    }
    EXPECT_EQ(sets[0]->name, "AB [Custom]");
    // With its set gone, the selection falls to the system's code page if it is listed, here
    // Western at index 1, or else to the first entry.
    EXPECT_EQ(info.selected, GetACP() == 1252 ? 1 : 0);
}

TEST_F(CharacterSetDialog, AnEditedSetIsSavedAndLoadedAgain) {
    SKIP_WITHOUT_THREADS();
    WordArray table = BuildCodePageToUnicodeTable(1253);
    table['$'] = 0x20AC;
    Run([&](Dialog& dialog) {
        ModifyCell(*grid, '$', "20AC");
        // Saving also names the pending set after the file. Just the last extension is removed, so
        // "a.b.tcs" becomes "a.b".
        ChooseFile(dialog, IDC_CHARACTER_SET_MANAGE, IDM_CHARACTER_SET_SAVE, "a.b.tcs");
        EXPECT_EQ(dialog.GetItems(IDC_CODE_PAGE), (Texts{"Greek", "Western", "A* [Custom]", "a.b [Custom]"}));
        EXPECT_EQ(dialog.GetText(IDC_CODE_PAGE), "a.b [Custom]");
    });
    EXPECT_EQ(WordArray(ReadSetFile("a.b.tcs").table), table);

    Run([&](Dialog& dialog) {
        dialog.Select(IDC_CODE_PAGE, "Western");
        ChooseFile(dialog, IDC_CHARACTER_SET_MANAGE, IDM_CHARACTER_SET_LOAD, "a.b.tcs");
        EXPECT_EQ(ReadCell(*grid, '$'), "20AC");
        // Loading the same file again must not add a second entry, so there are 3 + 1 names and 1
        // + 1 sets at the end.
        ChooseFile(dialog, IDC_CHARACTER_SET_MANAGE, IDM_CHARACTER_SET_LOAD, "a.b.tcs");
        dialog.Ok();
    });
    EXPECT_EQ(info.names.GetSize(), 4);
    // The source code page comes from the file, not from Western, which was selected before
    // loading.
    EXPECT_EQ(info.values.GetAt(info.selected), 1253u << 16);
    EXPECT_EQ(sets.GetSize(), 2);
    EXPECT_EQ(sets.GetEncodingTable("a.b [Custom]"), table);
}

TEST_F(CharacterSetDialog, ADamagedFileOrAFailedSaveChangesNothing) {
    SKIP_WITHOUT_THREADS();
    WriteSetFile("Cut.tcs", {1252}, 1);
    Run([&](Dialog& dialog) {
        ChooseFile(dialog, IDC_CHARACTER_SET_MANAGE, IDM_CHARACTER_SET_LOAD, "Cut.tcs");
        EXPECT_EQ(dialog.GetText(IDC_CODE_PAGE), "Greek");
        // Code page 1252 would show 00E1 here, so 03B1 proves that nothing of the file was taken
        // over.
        EXPECT_EQ(ReadCell(*grid, 0xE1), "03B1");

        ModifyCell(*grid, 'A', "42");
        FailToSave(dialog, IDC_CHARACTER_SET_MANAGE, IDM_CHARACTER_SET_SAVE);
        // A failed save leaves the set pending under its provisional name, with the edit still in
        // it.
        EXPECT_EQ(dialog.GetItems(IDC_CODE_PAGE), (Texts{"Greek", "Western", "A* [Custom]", kPending}));
        EXPECT_EQ(ReadCell(*grid, 'A'), "0042");
    });
}

TEST_F(CharacterSetDialog, CommandsDoNothingWithoutACellOrASet) {
    Run([&](Dialog& dialog) {
        ui.ExpectMenu(IDM_MODIFY_CHARACTER);
        dialog.RightClick(IDC_CHARACTER_SET_GRID);  // The corner of the headers.
        // An edit would have switched the list to a pending set.
        EXPECT_EQ(dialog.GetText(IDC_CODE_PAGE), "Greek");
    });

    // Without any code page the list is empty, and the commands have no set to work on. OK still
    // succeeds.
    info = {};
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        for (const int command : {IDM_CHARACTER_SET_SAVE, IDM_CHARACTER_SET_DELETE}) {
            ui.ExpectMenu(command);
            dialog.Click(IDC_CHARACTER_SET_MANAGE);
        }
        dialog.Ok();
    }));
    EXPECT_TRUE(info.names.IsEmpty());
}

TEST_F(CharacterSetDialog, ARestrictedUserCanOnlyLook) {
    RestrictUser();
    Run([](Dialog& dialog) {
        EXPECT_EQ(dialog.GetText(IDC_CODE_PAGE), "Greek");
        EXPECT_TRUE(dialog.GetEnabledControls().empty());
        EXPECT_FALSE(dialog.IsEnabled(IDC_CHARACTER_SET_GRID));
    });
}

}  // namespace
