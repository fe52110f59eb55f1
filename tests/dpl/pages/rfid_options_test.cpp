/*
 * Exercises the RFID options dialog, where one check box decides whether the other controls show
 * values or stand blank and disabled. Each test runs scripts on the dialog and reads the settings
 * afterwards. What is on the screen and what is stored differ: lengths are shown in inches but
 * stored in thousandths of a millimetre, and a typed number may exceed its limit until Ok() stores
 * it.
 */
#include "dpl/pages/dpl_dialog_fixture.h"
#include "resources/dpl/rfid_options_ids.h"

namespace {

constexpr char kPositionKey[] = "Settings:RFID/Transponder Position";
constexpr char kRetriesKey[] = "Settings:RFID/Retries Per Label";

class RfidOptions : public DplDialogTest {
protected:
    // The expected limits are those of this model: 4.00 in for the position and 10 retries.
    void SetUp() override { UsePrinter(kRfidModel); }
    void Run(Script script) { RunAction(Action::kRfidOptions, std::move(script)); }
};

TEST_F(RfidOptions, StoresTypedValuesWithinTheModelsLimits) {
    Run([](Dialog& dialog) {
        EXPECT_EQ(dialog.GetEnabledControls(), std::vector{IDC_RFID_USE_CURRENT});
        dialog.Check(IDC_RFID_USE_CURRENT, false);
        EXPECT_EQ(dialog.GetText(IDC_RFID_RETRIES), "3");
        dialog.Check(IDC_RFID_ERASE_ON_ERROR, false);
        dialog.Fill(IDC_RFID_POSITION, "9");
        // A number without a unit counts as inches, so 9 is cut to the limit of 4.00. "12 mm"
        // brings its own unit and is stored as 12000.
        EXPECT_EQ(dialog.GetText(IDC_RFID_POSITION), "4.00 in");
        dialog.Fill(IDC_RFID_POSITION, "12 mm");
        // Type leaves the 99 in the field as it is, so the cut to 10 shows only in what Ok()
        // stores.
        dialog.Type(IDC_RFID_RETRIES, "99");
        dialog.Screenshot();
        dialog.Ok();
    });
    EXPECT_EQ(GetSettings().GetRecord<u8>("Settings:RFID/Use Current Settings"), 0);
    EXPECT_EQ(GetSettings().GetRecord<u8>("Settings:RFID/Erase On Error"), 0);
    EXPECT_EQ(GetSettings().GetDword(kPositionKey), 12000);
    EXPECT_EQ(GetSettings().GetDword(kRetriesKey), 10);
}

TEST_F(RfidOptions, ShowingAndHidingValuesDoesNotChangeThem) {
    GetSettings().SetBinaryDword(kPositionKey, 1000);
    GetSettings().SetDword(kRetriesKey, 7);
    Run([](Dialog& dialog) {
        dialog.Check(IDC_RFID_USE_CURRENT, false);
        EXPECT_EQ(dialog.GetText(IDC_RFID_POSITION), "0.04 in");
        // Checking the box again blanks the fields and clears the other box on the screen only:
        // Ok() must keep 1000, 7 and 1 rather than store the blanks.
        dialog.Check(IDC_RFID_USE_CURRENT);
        EXPECT_EQ(dialog.GetText(IDC_RFID_POSITION), "");
        EXPECT_EQ(dialog.GetText(IDC_RFID_RETRIES), "");
        EXPECT_FALSE(dialog.IsChecked(IDC_RFID_ERASE_ON_ERROR));
        dialog.Ok();
    });
    EXPECT_EQ(GetSettings().GetDword(kPositionKey), 1000);
    EXPECT_EQ(GetSettings().GetDword(kRetriesKey), 7);
    EXPECT_EQ(GetSettings().GetRecord<u8>("Settings:RFID/Erase On Error"), 1);
}

TEST_F(RfidOptions, ACommandFromElsewhereIsTakenAndChangesNothing) {
    Run([](Dialog& dialog) {
        dialog.Check(IDC_RFID_USE_CURRENT, false);
        // The 99 is above the limit on purpose: if a command made the page write its fields again,
        // the text would not stay 99.
        dialog.Type(IDC_RFID_RETRIES, "99");
        // A plain dialog answers FALSE for what its page took, TRUE for what it left to the base.
        for (const auto& [id, answer] : {std::pair(IDC_RFID_USE_CURRENT - 1, FALSE),
                                         {IDC_RFID_ERASE_ON_ERROR + 1, FALSE},
                                         {IDC_RFID_RETRIES_LABEL, TRUE}}) {
            EXPECT_EQ(dialog.AnswerCommand(id, BN_CLICKED), answer) << id;
        }
        EXPECT_EQ(dialog.GetText(IDC_RFID_RETRIES), "99");
        EXPECT_TRUE(dialog.IsChecked(IDC_RFID_ERASE_ON_ERROR));
        dialog.Ok();
    });
    EXPECT_EQ(GetSettings().GetDword(kRetriesKey), 10);
}

TEST_F(RfidOptions, TakesClicksOfTheCheckBoxesAndTextChangesOfTheFieldsOnly) {
    Run([](Dialog& dialog) {
        dialog.Check(IDC_RFID_USE_CURRENT, false);
        dialog.Type(IDC_RFID_RETRIES, "99");
        // EN_UPDATE comes before the edit control shows the new text and EN_CHANGE after it; the
        // page takes only the latter.
        for (const auto& [id, code, answer] : {std::tuple(IDC_RFID_USE_CURRENT, BN_SETFOCUS, TRUE),
                                               {IDC_RFID_ERASE_ON_ERROR, BN_KILLFOCUS, TRUE},
                                               {IDC_RFID_RETRIES, EN_UPDATE, TRUE},
                                               {IDC_RFID_RETRIES, EN_CHANGE, FALSE},
                                               {IDC_RFID_POSITION, EN_CHANGE, FALSE}}) {
            EXPECT_EQ(dialog.AnswerCommand(id, code), answer) << id << ' ' << code;
        }
        // Neither the taken text change nor the other notifications rewrite the field being typed in.
        EXPECT_EQ(dialog.GetText(IDC_RFID_RETRIES), "99");
        EXPECT_FALSE(dialog.IsChecked(IDC_RFID_USE_CURRENT));
        dialog.Ok();
    });
    EXPECT_EQ(GetSettings().GetDword(kRetriesKey), 10);
    EXPECT_EQ(GetSettings().GetDword(kPositionKey), 0);
}

TEST_F(RfidOptions, CancelAndARestrictedUserStoreNothing) {
    Run([](Dialog& dialog) { dialog.Check(IDC_RFID_USE_CURRENT, false); });
    RestrictUser();
    CloseDriver();
    Run(FindAllDisabledAndConfirm);
    // Checked once for both runs, of which the first ends without Ok() and the second belongs to
    // the restricted user.
    EXPECT_FALSE(IsStored(kRetriesKey));
}

}  // namespace
