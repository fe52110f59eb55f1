// The model as a whole: finding its data, the printer's overrides, and the caches.
#include "core/model/database/model_cache.h"
#include "core/model/database/zip_archive.h"
#include "core/settings/printer_settings.h"
#include "support/model_bench.h"

namespace {

constexpr char kStamp[] = "MODEL:Synchronization";

TEST(PrinterModel, FollowsTheSectionChainWithManufacturerVariantsAndOverrides) {
    CustomModel data;
    data.SetManufacturerCode("tt")
        .Put("Driver.d", "[" + data.GetDriverName() +
                             "]\nManufacturer=Makers:Acme\nModel=Own\nWhere=driver\n"
                             "[Own]\nResolution=203\nResolution(TT)=305\nResolution(DT)=600\nStock.Default.X=4 "
                             "in\nStock.Default.X(TT)=\n"
                             "Drawing=Drawing:Plain\nFont=Fonts:Few\nExtra=Fonts:Extra\n")
        .Put("Makers.d", "[Acme]\nCompanyName=Acme\nProductName=Labeller\nFonts.Prefix=AC")
        .Put("Drawing.d", "[Plain]\nTransform.Flip180=no\n[Fancy]\nTransform.Flip180=yes\nTransform.Mirror=yes")
        .Put("Fonts.d", "[Few]\nDownload.TrueType=on\nEncodings=Pages\n[Pages]\n437.Description=US\n[Extra]\nCount=7")
        .Put("Model.d", "[Other]\nResolution=152");
    const TestPrinter printer(data.Install());
    const auto model = OpenModel(printer);

    EXPECT_EQ(model->GetPrinterName(), printer.GetName());
    EXPECT_EQ(model->GetModelName(), data.GetDriverName().c_str());
    EXPECT_EQ(model->GetModelCode(), data.GetModelCode());
    EXPECT_STREQ(model->GetOemCode(), "ott");
    EXPECT_STREQ(model->GetProductName(), "Labeller");
    EXPECT_STREQ(model->GetManufacturerInfo().name, "Acme");
    EXPECT_STREQ(model->GetManufacturerInfo().companyName, "Toshiba TEC Corporation");
    EXPECT_STREQ(model->GetManufacturerInfo().manufacturerCode, "tt");
    EXPECT_EQ(OString::FromField(model->GetDriverInfo().modelCode), data.GetModelCode().c_str());

    EXPECT_EQ(model->GetXResolution(), 305);
    EXPECT_EQ(model->GetDefaultPaperWidth(), Length::FromText("4.1 in"));
    EXPECT_TRUE(model->CanDownloadTrueType());
    EXPECT_FALSE(model->CanFlip180());
    EXPECT_EQ(model->GetString("Driver", "Where"), "driver");
    EXPECT_EQ(model->GetInt("Extra", "Count"), 7);
    EXPECT_EQ(model->GetInt("Fonts:Extra", "Missing", 3), 3);
    EXPECT_EQ(model->GetDescription("437"), "US");

    model->GetSettingsKey().SetString("Settings:Table/Drawing", "Fancy");
    model->InvalidateCache();
    EXPECT_TRUE(model->CanFlip180());
    EXPECT_TRUE(model->CanMirror());

    model->GetSettingsKey().SetString("Settings:Table/Model", "Other");
    model->InvalidateCache();
    EXPECT_EQ(model->GetXResolution(), 152);
}

TEST(PrinterModel, WithoutDataAnswersWithDefaults) {
    const TestPrinter printer;
    const auto model = OpenModel(printer);
    EXPECT_EQ(model->GetXResolution(), 0);
    EXPECT_EQ(model->GetCopiesLimit(), kNoCopiesLimit);
    EXPECT_EQ(model->GetDefaultColorState(), DMCOLOR_MONOCHROME);
    EXPECT_EQ(model->GetStockTracking(), StockTracking::kLeft);
    EXPECT_EQ(model->GetCapabilities().transformFlags, 0x80);
    EXPECT_STREQ(model->GetManufacturerInfo().companyName, "Tarnwick");
    EXPECT_TRUE(model->UsesPrinterCommandFont());
    EXPECT_FALSE(model->SupportsBarCodes() || model->HasRfid() || model->HasFontGroups());
    EXPECT_TRUE(model->GetEncodings().IsEmpty());
    EXPECT_TRUE(model->GetCustomData().empty());
    EXPECT_TRUE(model->GetArchive().ListEntries().IsEmpty());
}

TEST(PrinterModel, SpecificationsReplaceTheModelsValues) {
    ModelBench bench({"Resolution=300,600\nStock.Maximum.X=4 in\nStock.UnprintableWidth=1 mm\nCopies.Limit=99"});
    PrinterSettings settings(bench.GetKey());
    settings.SetMinimumPageWidth(1000);
    settings.SetMaximumPageWidth(2000);
    settings.SetMinimumPageLength(3000);
    settings.SetMaximumPageLength(4000);
    settings.SetPrintableWidth(5000);
    settings.SetTracking(2);
    settings.SetXResolution(300);
    settings.SetYResolution(300);
    ASSERT_TRUE(settings.Save());

    PrinterModel& model = bench.Use();
    EXPECT_EQ(model.GetMaximumStockWidth(), Length(101600));
    EXPECT_EQ(model.GetUnprintableWidth(), Length(1000));
    EXPECT_EQ(model.GetCopiesLimit(), 99);

    settings.SetSpecificationsOverride(true);
    settings.SetDisableCopiesLimit(true);
    ASSERT_TRUE(settings.Save());
    bench.GetKey().SetDword("Settings:Unprintable Width", 2500);
    model.InvalidateCache();
    EXPECT_EQ(model.GetMinimumStockWidth(), Length(1000));
    EXPECT_EQ(model.GetMaximumStockWidth(), Length(2000));
    EXPECT_EQ(model.GetMinimumStockLength(), Length(3000));
    EXPECT_EQ(model.GetMaximumStockLength(), Length(4000));
    EXPECT_EQ(model.GetPrintableWidth(), Length(5000));
    EXPECT_TRUE(model.IsCenterTracking());
    EXPECT_EQ(model.GetUnprintableWidth(), Length(2500));
    EXPECT_EQ(model.GetModelUnprintableWidth(), Length(1000));
    EXPECT_EQ(model.GetCopiesLimit(), kNoCopiesLimit);
    EXPECT_EQ(model.GetModelData().resolutions[1].x, 600) << "the specified resolution is the model's first";

    settings.SetYResolution(150);
    ASSERT_TRUE(settings.Save());
    model.InvalidateCache();
    EXPECT_EQ(model.GetYResolution(), 150);
    EXPECT_EQ(model.GetModelData().resolutions[1].x, 0);
}

TEST(PrinterModel, RecordsAreKeptUntilTheStampChanges) {
    ModelBench bench({"Resolution=203\nData=AQ==\nData.Length=1", "Resolution=300\nCode39=true\nTagIt=true"});
    const PrinterModel& first = bench.Use(0);
    const CapabilitiesData& inUse = first.GetCapabilities();
    ASSERT_FALSE(first.HasRfid() || first.GetCustomData().empty());

    bench.GetKey().SetString("Settings:Table/Model", "1");
    const auto cached = OpenModel(bench.GetPrinter());
    EXPECT_EQ(cached->GetXResolution(), 203);
    EXPECT_FALSE(cached->SupportsBarCodes() || cached->HasRfid());
    EXPECT_EQ(ToText(cached->GetCustomData()), "\x01");

    // As another process would.
    bench.GetKey().SetDword(kStamp, bench.GetKey().GetDword(kStamp, 0) + 1);
    const auto fresh = OpenModel(bench.GetPrinter());
    EXPECT_EQ(fresh->GetXResolution(), 300);
    EXPECT_TRUE(fresh->SupportsBarCodes() && fresh->HasRfid() && fresh->GetCustomData().empty());
    EXPECT_FALSE(inUse.GetBarCode(Symbology::kCode39).IsSupported());
}

TEST(PrinterModel, AnOutdatedModelLeavesNoRecordsForLaterOnes) {
    ModelBench bench({"Code39=false", "Code39=true"});
    bench.Use(0);
    const auto outdated = OpenModel(bench.GetPrinter());
    ASSERT_FALSE(outdated->GetBool("BarCode", "Code39"));

    const PrinterModel& current = bench.Use(1);
    EXPECT_FALSE(outdated->SupportsBarCodes());
    EXPECT_TRUE(current.SupportsBarCodes());
}

TEST(PrinterModel, EveryInvalidationTakesEffectAndClearsTheCachedAnswers) {
    ModelBench bench({"Fonts=A"}, {{"FontGroup.d", "[A]\nFont=One"}});
    PrinterModel& model = bench.Use();
    const PrinterSettingsKey& key = bench.GetKey();
    model.GetEncodings();
    StringArray names;
    ASSERT_GT(key.EnumNodes("MODEL:", names), 0);

    // The stored stamp and the cache's take turns at holding the present tick, as after an invalidation just before.
    for (i32 width = 1; width <= 60; ++width) {
        key.SetDword("Settings:Unprintable Width", width);
        const u32 now = GetTickCount();
        if (width % 2) {
            key.SetDword(kStamp, now);
        } else {
            ModelObjectCacheGuard().SetStamp(now);
        }
        model.InvalidateCache();
        ASSERT_NE(key.GetDword(kStamp, now), now);
        ASSERT_EQ(model.GetUnprintableWidth(), Length(width));
    }
    EXPECT_EQ(key.EnumNodes("MODEL:", names), 0);
    key.EnumValues("MODEL:", names);
    EXPECT_EQ(names, (StringArray{"Screen Font Mapping", "Synchronization"}));
}

TEST(PrinterModel, APrinterThatComesBackWithAnotherDriverGetsItsOwnRecords) {
    for (const auto& [profile, resolution] : {std::pair(kDesktopModel, 203), std::pair(kIndustrialModel, 300)}) {
        TestPrinterOptions options = OptionsFor(profile);
        options.name = "Reused Name";
        const TestPrinter printer(options);
        EXPECT_EQ(OpenModel(printer)->GetXResolution(), resolution);
    }
}

TEST(PrinterModel, WritesItsStatusDefaults) {
    const struct {
        const char* lines;
        std::array<bool, 6> expected;
    } rows[] = {
        {"Status.Default.Monitoring=Continuous\nStatus.Default.VerifyComplete=Page\nStatus.Default.DisplayOptions="
         "ShowIcon",
         {1, 1, 1, 1, 0, 1}},
        {"Status.Default.Monitoring=Continuous,On "
         "Demand\nStatus.Default.VerifyComplete=Job\nStatus.Default.DisplayOptions=ShowWindow",
         {1, 0, 1, 0, 0, 0}},
        {"", {0, 0, 0, 0, 1, 1}},
    };
    ForEachModel(rows, [](PrinterModel& model, const auto& row) {
        model.WriteDefaultStatusSettings();
        const bool* expected = row.expected.data();
        for (const char* name : {"Monitor Status", "Monitor Status Continuously", "Verify Job Complete",
                                 "Verify Page Complete", "Show On Error", "Show Icon"}) {
            EXPECT_EQ(model.GetSettingsKey().GetByte(OString("Settings:Status/") + name, 2), *expected++) << name;
        }
    });
}

}  // namespace
