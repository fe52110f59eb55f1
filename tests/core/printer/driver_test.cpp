#include "core/library/base64.h"
#include "core/library/file.h"
#include "core/model/devmode/devmode_ref.h"
#include "core/model/fonts/downloaded_font.h"
#include "core/model/media/preset_list.h"
#include "core/model/media/stock_list.h"
#include "core/printer/copyright.h"
#include "core/settings/printer_info.h"
#include "support/test_driver.h"

namespace {

DevModeRef Working(const TestDriver& driver) { return DevModeRef(driver->GetDevMode()); }

std::unique_ptr<PresetItem> MakePreset(const TestDriver& driver, const char* name) {
    auto preset = std::make_unique<PresetItem>();
    preset->SetDevMode(driver->GetDevMode());
    preset->SetName(name);
    return preset;
}

StringArray GetNames(const PresetList& presets) {
    StringArray names;
    for (const PresetItem& preset : presets) names.Add(preset.GetName());
    return names;
}

TEST(Driver, OpensWithTheStoredDefaultThenThePrintersDevModeThenTheCallers) {
    TestDriver driver;
    Working(driver).GetModelPart()->SetUserCommand("stored", 0);
    driver->WriteDefaultDevMode();

    DEVMODEW own{.dmSize = sizeof own, .dmFields = DM_COPIES | DM_ORIENTATION};
    own.dmCopies = 2;
    own.dmOrientation = DMORIENT_LANDSCAPE;
    ASSERT_TRUE(OPrinterInfo(driver.GetPrinter().GetHandle()).SetDevMode(&own));
    DEVMODEW callers{.dmSize = sizeof callers, .dmFields = DM_COPIES};
    callers.dmCopies = 3;

    driver.Reopen(&callers, DM_IN_BUFFER);
    EXPECT_EQ(Working(driver).GetModelPart()->GetUserCommand(0), "stored");
    EXPECT_EQ(Working(driver).GetOrientation(), 1);
    EXPECT_EQ(Working(driver).GetCopies(), 3);
    EXPECT_EQ(driver->GetDevModeSnapshot()->dmCopies, 3);

    driver.Reopen(&callers, DM_OUT_BUFFER);
    EXPECT_EQ(Working(driver).GetCopies(), 2);

    const ScopedPlatform windows9x("system");
    driver.Reopen();
    EXPECT_EQ(Working(driver).GetOrientation(), 0) << "the printer's own DEVMODE counts on NT only";
}

TEST(Driver, ADriverThatWasNeverOpenedCanBeDestroyed) { EXPECT_FALSE(CreateDplDriver()->IsOpen()); }

TEST(Driver, AccessIsRestrictedBelowTheRequiredLevel) {
    TestDriver driver;
    EXPECT_FALSE(driver->IsAccessRestricted());
    driver->GetMonitor().SetLocalAccessLevel(4);
    EXPECT_FALSE(driver->IsAccessRestricted()) << "the answer holds for the life of a Driver";
    driver.Reopen();
    EXPECT_TRUE(driver->IsAccessRestricted());
}

TEST(Driver, ALoanEndsWithItsScopeAndUncoversTheEarlierOne) {
    constexpr SharedName<int> kNumber{"Number"};
    TestDriver driver;
    int outer = 1;
    int inner = 2;
    {
        const SharedObjectLoan first = driver->Lend(kNumber, outer);
        {
            std::optional<SharedObjectLoan> second(driver->Lend(kNumber, inner));
            EXPECT_EQ(driver->FindSharedObject(kNumber), &inner);
        }
        EXPECT_EQ(driver->FindSharedObject(kNumber), &outer);
    }
    EXPECT_EQ(driver->FindSharedObject(kNumber), nullptr);
}

TEST(DriverLists, BuiltInPresetsComeFirstAndAreRenewedRatherThanRepeated) {
    TestDriver driver;
    driver->GetPresetList().Append(MakePreset(driver, "Boxes"));
    driver->GetPresetList().Append(MakePreset(driver, "Bags"));
    driver->AddBuiltInPresets();
    Working(driver).SetCopies(5);
    driver->AddBuiltInPresets();

    const PresetList& presets = driver->GetPresetList();
    ASSERT_EQ(GetNames(presets), StringArray({"<Current Settings>", "<Factory Defaults>", "Bags", "Boxes"}));
    EXPECT_TRUE(presets.GetHead()->IsCurrentSettings());
    EXPECT_EQ(presets.GetHead()->GetDevMode().GetCopies(), 5);
    EXPECT_TRUE(presets.GetHead()->GetNext()->IsModelDefaults());
    EXPECT_EQ(presets.GetHead()->GetNext()->GetDevMode().GetCopies(), 1);
}

TEST(DriverLists, WhatOneDriverSavesAnotherLoads) {
    TestDriver writer(kIndustrialModel);
    const std::unique_ptr<Driver> reader = OpenTestDriver(writer.GetPrinter());
    ASSERT_TRUE(reader->GetPresetList().IsEmpty());

    PresetList presets;
    presets.Append(MakePreset(writer, "Bags"));
    writer->SetPresetList(presets);
    StockList stocks = writer->GetStockList();
    auto stock = std::make_unique<FormItem>();
    stock->SetName("Crate");
    stock->SetData({.width = 50000, .length = 30000});
    stocks.Append(std::move(stock));
    stocks.Normalize();
    writer->SetStockList(stocks);
    auto font = std::make_unique<DownloadedFont>();
    font->type = FontType::kTrueType;
    writer->GetDownloadedFonts().Add(std::move(font));
    Working(writer).SetCopies(4);
    writer->SaveSettings();

    EXPECT_TRUE(reader->GetPresetList().IsEmpty()) << "a loaded list stays as it is";
    reader->LoadSettings();
    EXPECT_EQ(GetNames(reader->GetPresetList()), StringArray({"Bags"}));
    EXPECT_NE(reader->GetStockList().FindByName("Crate"), nullptr);
    EXPECT_EQ(reader->GetDownloadedFonts().GetSize(), 1);
    EXPECT_TRUE(reader->ReadDefaultDevMode());
    EXPECT_EQ(reader->GetDevMode()->dmCopies, 4);

    // A Driver that never loaded the lists must not store empty ones.
    writer.Reopen();
    writer->SaveSettings();
    EXPECT_EQ(GetNames(writer->GetPresetList()), StringArray({"Bags"}));
    EXPECT_NE(writer->GetStockList().FindByName("Crate"), nullptr);
}

TEST(DefaultDevMode, AStoredValueThatIsNoWholeDevModeCountsAsAbsent) {
    TestDriver driver;
    for (const auto& [directory, key] : {std::pair("3", "DATA:Initial DevMode"), {"system", "DATA:Default DevMode"}}) {
        const ScopedPlatform platform(directory);
        Working(driver).SetCopies(9);
        driver->WriteDefaultDevMode();
        ByteBuffer stored;
        ASSERT_TRUE(driver.GetKey().GetBinary(key, stored));
        stored.SetSize(stored.size() - 100);
        driver.GetKey().SetBinary(key, stored);

        EXPECT_FALSE(driver->ReadDefaultDevMode()) << key;
        EXPECT_EQ(Working(driver).GetCopies(), 1) << key;
    }
}

TEST(DefaultDevMode, OneStoredForAnotherModelCountsAsAbsent) {
    TestDriver former(OptionsFor(kDesktopModel));
    TestDriver driver(OptionsFor(kIndustrialModel));
    driver.GetKey().SetBinary("DATA:Initial DevMode", Working(former).GetBytes());
    EXPECT_FALSE(driver->ReadDefaultDevMode());
    EXPECT_TRUE(HasModelCode(Working(driver).Get(), "ind"));
}

TEST(DefaultDevMode, Windows9xStoresTheAnsiForm) {
    const ScopedPlatform windows9x("system");
    TestPrinterOptions options = OptionsFor(kDesktopModel);
    options.name = "A printer with forty characters its name";
    TestDriver driver(options);
    Working(driver).SetCopies(7);
    Working(driver).GetModelPart()->SetUserCommand("mine", 1);
    driver->WriteDefaultDevMode();

    ByteBuffer stored;
    ASSERT_TRUE(driver.GetKey().GetBinary("DATA:Default DevMode", stored));
    ASSERT_EQ(stored.size(), 148 + 1116);
    const DEVMODEA* ansi = AsWholeDevMode<DEVMODEA>(stored);
    ASSERT_NE(ansi, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(ansi->dmDeviceName), "A printer with forty characters");
    EXPECT_EQ(ansi->dmSpecVersion, 0x400);
    EXPECT_EQ(ansi->dmSize, 148);
    EXPECT_EQ(ansi->dmCopies, 7);

    driver.Reopen();
    EXPECT_EQ(Working(driver).GetCopies(), 7);
    EXPECT_EQ(Working(driver).GetModelPart()->GetUserCommand(1), "mine");
}

TEST(DefaultPreset, AppliesOnlyAWholeBlockThatIsMeantForThisPrinter) {
    TestDriver driver;
    const TempDirectory directory;
    Working(driver).SetOrientation(3);
    {
        OFile file(directory.PathOf("exported"), OFile::kWrite | OFile::kCreate);
        driver->ExportDefaultPreset(file);
    }
    const std::string data = "Data=" + std::string(EncodeBlobText(MakePreset(driver, "")->ToBlob()).GetNarrow());
    const std::string exported = directory.Read("exported");
    ASSERT_TRUE(exported.starts_with("<preset default='true'>\r\nData=")) << exported;
    ASSERT_TRUE(exported.ends_with("\r\n</preset>\r\n\r\n")) << exported;

    const std::pair<std::string, bool> cases[] = {
        {"<preset default='TRUE' model='Another'>\r\n" + data + "\r\n</preset>", false},
        {"<preset>\r\n" + data + "\r\n</preset>", false},
        {"<preset default='true'>\r\n" + data, false},
        {"<preset default='true'>\r\nName=No data\r\n</preset>", false},
        {"<preset default='true'>\r\nData=AAAA\r\n</preset>", false},
        {"<preset default='TRUE' driver='dsk'>\r\n" + data + "\r\n</preset>", true},
        {exported, true},
    };
    for (const auto& [text, applies] : cases) {
        Working(driver).SetOrientation(0);
        OFile file(directory.Write("imported", text), OFile::kRead);
        EXPECT_EQ(driver->ImportDefaultPreset(file), applies) << text;
        EXPECT_EQ(Working(driver).GetOrientation(), applies ? 3 : 0) << text;
    }
    const OPrinterInfo printer(driver.GetPrinter().GetHandle());
    ASSERT_NE(printer.GetDevMode(), nullptr);
    EXPECT_EQ(printer.GetDevMode()->dmOrientation, DMORIENT_LANDSCAPE);
}

TEST(DriverVersion, ComesFromTheLibrarysVersionResource) {
    TestDriver driver;
    EXPECT_EQ(driver->GetProductVersion(), "") << "the test program has no version resource";
    EXPECT_EQ(driver->GetCopyrightFirstYear(), 0);

    driver.Reopen();
    const UniqueModule library(LoadLibraryW(GetStagedLibraryPath().GetWide()));
    ASSERT_TRUE(library);
    const ScopeExit restore([own = GetModuleInstance()] { SetModuleInstance(own); });
    SetModuleInstance(library.Get());
    EXPECT_TRUE(driver->GetProductVersion().Matches("?*.?*.?*"));
    EXPECT_TRUE(driver->GetProductTag().EndsWith(driver->GetProductVersion()));
    for (const OString& text : {driver->GetBuildDate(), driver->GetScmBranch(), driver->GetScmRevision()}) {
        EXPECT_FALSE(text.IsEmpty());
    }
    EXPECT_TRUE(driver->GetCopyright().Matches(L"Copyright \u00A92??? Tarnwick")) << driver->GetCopyright();
    EXPECT_GT(driver->GetCopyrightFirstYear(), 2000);
    EXPECT_GE(driver->GetCopyrightLastYear(), driver->GetCopyrightFirstYear());
}

TEST(Copyright, SignAndYears) {
    const struct {
        OString text;
        OString western;
        int first, last;
    } cases[] = {
        {"Copyright (c) 2001-2004 Holder", L"Copyright \u00A92001-2004 Holder", 2001, 2004},
        {"(c) 2005 Holder", L"Copyright \u00A92005 Holder", 2005, 2005},
        {"All rights reserved", "All rights reserved", 0, 0},
        {"1999-", "1999-", 1999, 0},
    };
    for (const auto& [text, western, first, last] : cases) {
        EXPECT_EQ(FormatCopyright(text, 1252), western);
        EXPECT_EQ(FormatCopyright(text, 932), text);
        EXPECT_EQ(ParseCopyrightYears(text).first, first) << text;
        EXPECT_EQ(ParseCopyrightYears(text).last, last) << text;
    }
}

}  // namespace
