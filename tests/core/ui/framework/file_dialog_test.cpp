/*
 * Runs the system's file dialogs with scripted input and checks the paths they return and the
 * settings they leave behind. Each test first tells the test interface what to enter in the next
 * dialog, then builds a FileDialog with a title and two filters and runs it. The title is the key
 * under which directory, file name and filter are stored, so a later dialog with the same title
 * starts from the last choice.
 */
#include "core/ui/framework/file_dialog.h"

#include "core/ui/framework/page.h"
#include "resources/driver_ids.h"
#include "support/page_fixture.h"

namespace {

class FileDialogs : public PageTest {
protected:
    void SetUp() override { SKIP_WITHOUT_THREADS(); }

    FileDialog& MakeDialog(const OString& title) {
        // A new object replaces the previous one each time, so whatever a later dialog remembers
        // must come from the settings.
        dialog.emplace(page).SetTitle(title);
        dialog->AddFilter("Texts (plain)", "*.txt;*.log");
        dialog->AddFilter("Labels", "*.lbl");
        return *dialog;
    }

    TempDirectory folder;
    UPage page{GetDriver(), nullptr};
    std::optional<FileDialog> dialog;
};

TEST_F(FileDialogs, RememberTheLastChoiceUnderTheirTitle) {
    ui.ExpectFileDialog(folder.PathOf("pallet"), [](Dialog& shown) {
        EXPECT_EQ(shown.GetCaption(), "Save Label File");
        EXPECT_EQ(shown.GetItems(Dialog::kFileTypesId), (Texts{"Texts (plain) (*.txt;*.log)", "Labels (*.lbl)"}));
        // Index 1 is the labels filter, and its extension completes "pallet" to "pallet.lbl". The
        // setting checked below counts filters from 1 and so holds 2.
        shown.SelectIndex(Dialog::kFileTypesId, 1);
    });
    ASSERT_TRUE(MakeDialog("Label File").Run(FileDialog::kSave));
    EXPECT_EQ(dialog->GetPath(), folder.PathOf("pallet.lbl"));
    EXPECT_EQ(GetSettings().GetString("UserSettings:Last Label File Path"), folder.PathOf(""));
    EXPECT_EQ(GetSettings().GetString("UserSettings:Last Label File Name"), "pallet.lbl");
    EXPECT_EQ(GetSettings().GetDword("UserSettings:Last Label File Filter"), 2);

    for (const bool same : {true, false}) {
        ui.ExpectFileDialog("", [&](Dialog& shown) {
            EXPECT_EQ(shown.GetCaption(), "Choose");
            EXPECT_EQ(shown.GetText(shown.GetFileNameId()), same ? "pallet.lbl" : "");
            EXPECT_EQ(shown.GetSelectedIndexes(Dialog::kFileTypesId), std::vector{same ? 1 : 0});
        });
        // SetCaption changes only the text shown. The settings are still looked up by title, so
        // "Label File" finds the last name and filter while "Log File" starts afresh.
        MakeDialog(same ? "Label File" : "Log File").SetCaption("Choose");
        EXPECT_FALSE(dialog->Run(FileDialog::kOpen));
    }
    // The run under this title returned false, and a dialog that ends so stores nothing.
    EXPECT_EQ(GetSettings().GetDword("UserSettings:Last Log File Filter"), std::nullopt);

    ui.ExpectFileDialog(folder.Write("there.lbl", "to be overwritten"));
    EXPECT_TRUE(MakeDialog("Label File").Run(FileDialog::kSave));
}

TEST_F(FileDialogs, GiveFullPathsForOneFileOrMany) {
    const Texts paths{folder.Write("a.txt", "a"), folder.Write("b c.txt", "b")};
    // Several names are typed in quotes, which lets one of them contain a blank. They are typed
    // without a directory, so the full paths depend on the initial directory set below.
    for (const auto& [typed, count] : {std::pair{"\"a.txt\" \"b c.txt\"", 2}, {"a.txt", 1}}) {
        ui.ExpectFileDialog(typed);
        MakeDialog("Text").SetInitialDirectory(folder.GetPath());
        ASSERT_TRUE(dialog->Run(FileDialog::kOpenMany));
        const StringArray chosen = dialog->GetPaths();
        EXPECT_EQ(Texts(chosen.begin(), chosen.end()), Texts(paths.begin(), paths.begin() + count));
        EXPECT_EQ(dialog->GetDirectory(), folder.PathOf(""));
    }
}

TEST_F(FileDialogs, ServeThePrinterLayer) {
    const OString path = folder.Write("job.prn", "data");
    const UserInterface::FileFilter filters[] = {{IDS_FILTER_PRINT_FILES, "*.prn"}};
    ui.ExpectFileDialog(path);
    // The printer layer passes resource ids for title and filter and gets the chosen path back
    // directly.
    EXPECT_EQ(UserInterface::ChooseFileToOpen(GetDriver(), nullptr, IDS_PRINT_FILE, filters), path);
}

}  // namespace
