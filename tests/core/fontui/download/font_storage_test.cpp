/*
 * Drives the dialog that sets where a downloaded font is stored, and checks what it writes back.
 * Run registers a script, then opens the dialog on the shared font; the script types, reads the
 * controls and closes. DescribeFont then gives the location, ID, file name and path as one string.
 * The rules for the fields come from the Driver's policy, either that of the fixture or one built
 * in the test.
 */
#include "core/fontui/font_dialogs.h"
#include "core/model/fonts/downloaded_font.h"
#include "core/ui/framework/page.h"
#include "resources/font_storage_ids.h"
#include "support/page_fixture.h"
#include "support/policy_driver.h"

namespace {

using Ids = std::vector<int>;

class FontStorage : public PageTest {
protected:
    FontStorage() {
        // No entry of modules has the code Q, so a result that still shows it proves that the
        // location was left alone.
        font.info.location = 'Q';
        font.SetFileId("S50");
        font.SetFileName("ARIALR");
    }

    void Run(Driver& owner, Script script) {
        ui.ExpectDialog(std::move(script));
        RunFontStorageDialog(UPage(owner, nullptr), font);
    }
    OString DescribeFont() const {
        return StringArray{FormatLocation(font.info.location), font.GetFileId(), font.GetFileName(), font.GetFilePath()}
            .Join("|");
    }

    const StorageModules modules{{'R', "RAM"}, {'E', "Flash"}, {'X', "Refused"}};
    DownloadedFont font{.type = FontType::kTrueType};
};

TEST_F(FontStorage, ChecksAsTheUserTypesAndNormalisesAfterwards) {
    Run(GetDriver(), [](Dialog& dialog) {
        dialog.Type(IDC_STORAGE_ID, "T50");
        EXPECT_FALSE(dialog.IsEnabled(IDOK));
        dialog.Type(IDC_STORAGE_ID, " S5k");
        dialog.Type(IDC_STORAGE_NAME, "logo");
        EXPECT_EQ(dialog.GetText(IDC_STORAGE_ID), "S5k");
        EXPECT_EQ(dialog.GetText(IDC_STORAGE_NAME), "logo");
        // Typing drops the leading space at once, but capitals wait until the field is left: logo,
        // then LOGO.
        dialog.LeaveField();
        EXPECT_EQ(dialog.GetText(IDC_STORAGE_NAME), "LOGO");
        dialog.Ok();
    });
    // No location was chosen, yet Q gives way to the first module of the policy.
    const OString firstModule = FormatLocation(GetDriver().GetDownloadFontPolicy(font.type).modules[0].code);
    EXPECT_EQ(DescribeFont(), firstModule + "|S5k|LOGO|");
}

TEST_F(FontStorage, AUserFontHasOnlyAnIdAndKeepsItsLocation) {
    font.userFont = true;
    font.type = FontType::kBitmap;
    Run(GetDriver(), [](Dialog& dialog) {
        EXPECT_EQ(dialog.GetEnabledControls(), Ids{IDC_STORAGE_ID});
        EXPECT_FALSE(dialog.IsEnabled(IDOK));
        dialog.Type(IDC_STORAGE_ID, "7");
        dialog.Ok();
    });
    // The 7 is padded to three digits and written twice.
    EXPECT_EQ(DescribeFont(), "Q|007,007|ARIALR|");
}

TEST_F(FontStorage, ThePathFollowsEveryChange) {
    PolicyDriver other(GetPrinter(), {.idIsFixed = true, .usesFileName = true, .modules = modules});
    Run(other, [](Dialog& dialog) {
        EXPECT_TRUE(dialog.IsEnabled(IDC_STORAGE_ID));
        EXPECT_TRUE(GetWindowLongW(dialog.GetItem(IDC_STORAGE_ID), GWL_STYLE) & ES_READONLY);
        // Q is not a module here, so the path starts with the first one, R.
        EXPECT_EQ(dialog.GetText(IDC_STORAGE_PATH), "R:ARIALR.FNT");

        // A refused name empties and disables the path; the next good name brings it back.
        dialog.Type(IDC_STORAGE_NAME, "what?");
        EXPECT_EQ(dialog.GetText(IDC_STORAGE_PATH), "");
        EXPECT_FALSE(dialog.IsEnabled(IDC_STORAGE_PATH) || dialog.IsEnabled(IDOK));
        dialog.Type(IDC_STORAGE_NAME, "that");
        EXPECT_EQ(dialog.GetText(IDC_STORAGE_PATH), "R:THAT.FNT");
        dialog.Select(IDC_STORAGE_LOCATION, "Flash");
        EXPECT_TRUE(dialog.IsEnabled(IDC_STORAGE_PATH));
        dialog.Ok();
    });
    EXPECT_EQ(DescribeFont(), "E|S50|THAT|E:THAT.FNT");
}

TEST_F(FontStorage, WithoutNamesTheLocationAloneDecides) {
    font.userFont = true;
    PolicyDriver other(GetPrinter(), {.modules = modules});
    Run(other, [](Dialog& dialog) {
        EXPECT_EQ(dialog.GetEnabledControls(), Ids{IDC_STORAGE_LOCATION});
        dialog.Select(IDC_STORAGE_LOCATION, "Refused");
        EXPECT_FALSE(dialog.IsEnabled(IDOK));
        dialog.Select(IDC_STORAGE_LOCATION, "Flash");
        dialog.Ok();
    });
    EXPECT_EQ(DescribeFont(), "E|S50|ARIALR|");
}

TEST_F(FontStorage, ARestrictedUserCanOnlyLook) {
    RestrictUser();
    Run(GetDriver(), [](Dialog& dialog) {
        EXPECT_EQ(dialog.GetText(IDC_STORAGE_ID), "S50");
        EXPECT_EQ(dialog.GetEnabledControls(), Ids());
        dialog.Ok();
    });
    // Even Ok leaves Q here, where the first test had it replaced by a module.
    EXPECT_EQ(DescribeFont(), "Q|S50|ARIALR|");
}

}  // namespace
