#include "core/model/printer_model.h"
#include "dpl/pages/dpl_dialog_fixture.h"
#include "resources/dpl/installed_features_ids.h"

namespace {

class InstalledFeatures : public DplDialogTest {
protected:
    void Run(Script script) { RunAction(Action::kInstalledFeatures, std::move(script)); }
    std::optional<u8> GetFlag(const OString& name) { return GetSettings().GetRecord<u8>("Settings:" + name); }
    PrinterModel& GetModel() { return GetDriver().GetModel(); }
};

TEST_F(InstalledFeatures, HardwareIsStoredOnceTheUserHasStatedIt) {
    UsePrinter(kIndustrialModel);
    Run([](Dialog& dialog) {
        EXPECT_EQ(IsDlgButtonChecked(dialog.GetWindow(), IDC_INSTALLED_CUTTER), BST_INDETERMINATE);
        // The third state does not come back.
        for (int i = 0; i < 3; ++i) dialog.Click(IDC_INSTALLED_RIBBON_SAVER);
        for (int i = 0; i < 2; ++i) dialog.Click(IDC_INSTALLED_PRESENT_SENSOR);
        dialog.Ok();
    });
    EXPECT_EQ(GetFlag("Installed Cutter"), std::nullopt);
    EXPECT_EQ(GetFlag("Installed Ribbon Saver"), 0);
    EXPECT_EQ(GetFlag("Installed Present Sensor"), 1);
}

TEST_F(InstalledFeatures, WhatAModelCannotHaveIsOff) {
    GetSettings().SetBool("Settings:Installed Cutter", true);
    Run(FindAllDisabledAndConfirm);
    EXPECT_EQ(GetFlag("Installed Cutter"), 0);
}

TEST_F(InstalledFeatures, FontOptionsBecomeTheModelsFontLists) {
    UsePrinter(kIndustrialModel);
    Run([](Dialog& dialog) {
        dialog.Check(IDC_INSTALLED_CHINESE_GB);
        dialog.Check(IDC_INSTALLED_KANJI);
        dialog.Check(IDC_INSTALLED_CG_TIMES);
        dialog.Ok();
    });
    EXPECT_EQ(GetFlag("Font Option - CGTimes"), 1);
    EXPECT_EQ(GetFlag("Font Option - CGTimes Firmware"), 0);
    const StringArray packs = GetModel().GetExpansionFonts();
    ASSERT_EQ(packs.GetSize(), 5);
    EXPECT_EQ(packs[3], "KanjiGothicE.pfg");
    EXPECT_EQ(packs[4], "ChineseGB.pfg");
    EXPECT_TRUE(GetModel().GetExcludedFonts().Contains("CGTrium72.pfg"));

    const auto removeAll = [](Dialog& dialog) {
        for (const int id : {IDC_INSTALLED_CHINESE_GB, IDC_INSTALLED_KANJI, IDC_INSTALLED_CG_TIMES}) dialog.Click(id);
    };
    Run(removeAll);
    EXPECT_EQ(GetModel().GetExpansionFonts(), packs);
    Run([&](Dialog& dialog) {
        removeAll(dialog);
        dialog.Ok();
    });
    EXPECT_TRUE(GetModel().GetExpansionFonts().IsEmpty());
    EXPECT_TRUE(GetModel().GetExcludedFonts().IsEmpty());
}

TEST_F(InstalledFeatures, ArgoxKindModelsHaveTheirOwnPacks) {
    UsePrinter(kArgoxModel);
    GetModel().SetExcludedFonts({"Kept.pfg"});
    Run([](Dialog& dialog) {
        dialog.Check(IDC_ARGOX_KOREAN);
        dialog.Check(IDC_ARGOX_CHINESE_BIG5);
        dialog.Screenshot("Installed Features, Argox kind");
        dialog.Ok();
    });
    EXPECT_EQ(GetFlag("Font Option - ChineseBig5"), 1);
    EXPECT_EQ(GetModel().GetExpansionFonts(), (StringArray{"ChineseBig5_Argox.pfg", "Korean_Argox.pfg"}));
    EXPECT_EQ(GetModel().GetExcludedFonts(), StringArray{"Kept.pfg"});
}

TEST_F(InstalledFeatures, ARestrictedUserStoresNothing) {
    for (const ModelProfile& model : {kIndustrialModel, kArgoxModel}) {
        UsePrinter(model);
        RestrictUser();
        Run(FindAllDisabledAndConfirm);
        EXPECT_EQ(GetFlag("Font Option - Kanji"), std::nullopt) << model.name;
    }
}

}  // namespace
