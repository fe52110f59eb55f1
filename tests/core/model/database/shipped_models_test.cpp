// Missing model data reads as zero without a complaint; these tests are what complains.
#include <bit>
#include <deque>
#include <thread>

#include "core/library/platform.h"
#include "core/model/database/model_database.h"
#include "core/printer/library_entry.h"
#include "core/settings/printer_info.h"
#include "dpl/dpl_printer_model.h"
#include "support/test_models.h"

namespace {

// Installs a printer for the profile and opens its model. The printer is declared first because
// the model is initialized by its name, and so it is also removed last.
struct InstalledModel : NonCopyable {
    explicit InstalledModel(const ModelProfile& profile) : printer(OptionsFor(profile)) {
        model.Initialize(OPrinterInfo(printer.GetName()));
    }

    TestPrinter printer;
    DplPrinterModel model;
};

class ShippedModel : public testing::TestWithParam<ModelProfile> {
protected:
    InstalledModel opened{GetParam()};
    DplPrinterModel& model = opened.model;
};

// The font packs that the Installed Features dialog can add.
StringArray ListFontPacks(const DplPrinterModel& model) {
    StringArray packs;
    // The two kinds of printer have different packs. Each call appends to the same list, which
    // stays empty if the model offers none.
    if (model.GetRecord().isArgoxKind) {
        model.AddArgoxChineseBig5Pack(packs);
        model.AddArgoxChineseGBPack(packs);
        model.AddArgoxKanjiPack(packs);
        model.AddArgoxKoreanPack(packs);
    } else {
        model.AddCGTimesFirmwarePacks(packs);
        model.AddCGTimesPacks(packs);
        model.AddKanjiPacks(packs);
        model.AddChineseGBPacks(packs);
        model.AddKoreanPacks(packs);
    }
    return packs;
}

TEST_P(ShippedModel, LinksOnlyToSectionsThatExist) {
    using enum ModelSectionLevel;
    ModelDatabase database;
    database.Bind(OPrinterInfo(opened.printer.GetName()));
    for (const auto level : {kDriver, kManufacturer, kModel, kBarCode, kEncodings, kDrawing, kFeatures, kFont, kMethod,
                             kRfid, kCustomData}) {
        // A model without RFID needs no such section, so its link is not followed.
        if (level == kRfid && !model.HasRfid()) continue;
        database.SelectLevel(level);
        // Selecting a section that does not exist raises no error, so the selector is split into
        // file and section and the header is sought in the file's own lines. "Model:First" would
        // need the line "[First]" in Model.d.
        const StringArray selector = SplitString(database.GetSelector(), ":");
        const ZipEntry* file = model.GetArchive().FindEntry(selector[0] + ".d");
        EXPECT_TRUE(file && file->GetLines().Contains("[" + selector[1] + ']')) << database.GetSelector();
    }
}

// What a model's folder holds under a name that the base folder uses too would never be read.
TEST_P(ShippedModel, HoldsNoEntryThatTheBaseArchiveHides) {
    const OString prefix = GetModuleDirectory() + '\\' + (model.GetOemCode() + 1) + '#';
    ZipArchive base;
    ZipArchive own;
    // Both archives must open, and the model's must hold Model.d, because an empty list of entries
    // would let the loop below pass without comparing anything.
    ASSERT_TRUE(base.AddArchive(prefix + "base.ddz") && own.AddArchive(prefix + model.GetModelCode() + ".ddz"));
    ASSERT_TRUE(own.FindEntry("Model.d"));
    const StringArray hiding = base.ListEntries();
    // Entry names are looked up without regard to case, so they are compared the same way here. A
    // negative index means that the base has no such name.
    for (const OString& name : own.ListEntries()) EXPECT_LT(hiding.FindNoCase(name), 0) << name;
}

TEST_P(ShippedModel, HasSizesResolutionsAndSpeeds) {
    EXPECT_GT(model.GetMinimumStockWidth(), Length());
    EXPECT_GT(model.GetMinimumStockLength(), Length());
    // Neighbours may be equal, as for a model whose default width is also its maximum, but none
    // may be smaller than the one before it.
    EXPECT_TRUE(std::ranges::is_sorted(std::array{model.GetMinimumStockWidth(), model.GetDefaultStockWidth(),
                                                  model.GetPrintableWidth(), model.GetMaximumStockWidth()}));
    EXPECT_TRUE(std::ranges::is_sorted(
        std::array{model.GetMinimumStockLength(), model.GetDefaultStockLength(), model.GetMaximumStockLength()}));
    EXPECT_LE(model.GetDefaultPaperWidth(), model.GetMaximumStockWidth());
    EXPECT_GT(model.GetXResolution(), 0);
    EXPECT_GT(model.GetYResolution(), 0);

    const DplModelRecord& record = model.GetRecord();
    std::vector speeds{record.firstSpeed, record.secondSpeed};
    // The letters of the fourth list count only if the record says that the list exists.
    if (record.hasFourthSpeedList) speeds.push_back(record.fourthSpeed);
    for (const auto& [lowest, defaultLetter, highest] : speeds) {
        EXPECT_TRUE(std::ranges::is_sorted(std::array{'A', lowest, defaultLetter, highest, 'Y'}));
        // Without half steps the list holds every second letter from 'A' on. 'K' is 10 letters
        // away and can be chosen, while 'J', 9 away, would be a default that the user cannot find.
        EXPECT_TRUE(record.hasHalfStepSpeeds || (defaultLetter - 'A') % 2 == 0) << "the default is not in the list";
    }
    EXPECT_GT(record.maximumLevel, 0);
}

TEST_P(ShippedModel, DescribesEveryFontItCanHave) {
    // Collects the groups of the packs and of the providers' fonts, then treats them all as
    // installed, so that the loop at the end also asks for groups that a fresh printer would not
    // have.
    StringArray extraGroups = ListFontPacks(model);
    EXPECT_TRUE(extraGroups.IsEmpty() || !model.AllowsPredefinedFonts()) << "both are kept in one setting";
    for (const OString& provider : model.GetFontProviders()) {
        EXPECT_FALSE(model.GetFontOptionKeys(provider).IsEmpty()) << provider;
        for (const OString& font : model.GetFontOptionKeys(provider)) {
            extraGroups.Add(model.GetFontOption(provider, font, "~FontGroup"));
            // The element checked is the one just added, and an empty one means that the font's
            // option names no group.
            EXPECT_NE(extraGroups[extraGroups.GetSize() - 1], "") << font;
        }
    }

    EXPECT_TRUE(model.HasFontGroups());
    EXPECT_FALSE(model.GetEncodings().IsEmpty());
    model.SetExpansionFonts(extraGroups);
    for (const OString& group : model.GetFontGroups()) {
        FontGroupInfo info;
        EXPECT_TRUE(model.GetFontGroup(group, info)) << group;
    }
}

// With the first argument left empty, the test names get no prefix.
INSTANTIATE_TEST_SUITE_P(, ShippedModel, testing::ValuesIn(kShippedModels));

// The packer and DplModelRecord each know the record's layout.
TEST(ShippedModels, TheRecordHoldsWhatItsSourceSays) {
    const InstalledModel industrial(kIndustrialModel);
    // Members that are not named here keep their defaults, so the comparison below also covers
    // what the source must leave unset.
    const DplModelRecord expected{
        .hasFourthSpeedList = true,
        .hasStockOption = true,
        .canInstallCutter = true,
        .hasActionOption = true,
        .familyC = true,
        .hasStockKind2 = true,
        .hasThirdSpeedList = true,
        .hasHalfStepSpeeds = true,
        .canEditMemory = true,
        .canInstallRibbonSaver = true,
        .maximumLevel = 30,
        .startOfPrintBase = 220,
        .canInstallPresentSensor = true,
        .hasExtraOption = true,
        .hasStockKind3 = true,
        .fourthSpeed = {'C', 'E', 'I'},
        .firstSpeed = {'C', 'K', 'S'},
        .secondSpeed = {'C', 'O', 'W'},
        .cutStopOffset = 100,
        .tearStopOffset = 130,
        .peelStopOffset = 80,
        .modules = {{{0x3, 0x1, 0xF, 0x2},
                     {0xF, 0, 0xFFFF, 0},
                     {0x1, 0, 0x1C, 0},
                     {0x5, 0, 0x1C, 0},
                     {0xB, 0, 0x38, 0},
                     {0x3, 0x2, 0x78, 0x10}}},
    };
    // Comparing the raw bytes shows a member that has moved or changed its size on one side only,
    // even if each side is consistent in itself.
    EXPECT_EQ(ToText(industrial.model.GetCustomData()), ToText(AsBytes(expected)));
}

TEST(ShippedModels, AreWhatTheCatalogSays) {
    const InstalledModel industrial(kIndustrialModel);
    for (const BarCodeCapability& barCode : industrial.model.GetCapabilities().barCodes) {
        // The difference of the addresses is the position in the table, which tells a failure
        // message which bar code is meant.
        EXPECT_TRUE(barCode.IsSupported()) << &barCode - industrial.model.GetCapabilities().barCodes.data();
    }
    EXPECT_TRUE(industrial.model.CanCacheFormats() && industrial.model.CanDownloadTrueType());
    EXPECT_TRUE(industrial.model.SupportsUnicodeEncoding());

    const InstalledModel rfid(kRfidModel);
    EXPECT_EQ(std::popcount(GetRfidTagTypeMask(rfid.model.GetRfidCapabilities())), 17);
    EXPECT_GT(rfid.model.GetTransponderPositionMaximum(), 0);
    EXPECT_TRUE(rfid.model.AllowsPredefinedFonts());

    EXPECT_TRUE(InstalledModel(kTwoColorModel).model.GetRecord().HasShortStopOffsetLimits());
    EXPECT_EQ(InstalledModel(kTwoColorModel).model.GetDefaultColorState(), DMCOLOR_COLOR);
    EXPECT_EQ(InstalledModel(kBradyModel).model.GetSideMargin(), Length());
    EXPECT_TRUE(InstalledModel(kArgoxModel).model.GetRecord().isArgoxKind);
}

TEST(ShippedModels, ACustomModelDiffersOnlyWhereItIsTold) {
    const InstalledModel original(kDesktopModel);
    CustomModel custom(kDesktopModel);
    custom.SetDriverName("Datamax XL").SetManufacturerCode("dt").Set("Method", "Cache.Format=true");
    // The record is replaced as a whole, so apart from the maximum level it holds the defaults and
    // nothing of the desktop model. The stock width compared below is not part of that change and
    // must stay the same.
    const TestPrinter printer(custom.SetRecord(AsBytes(DplModelRecord{.maximumLevel = 7})).Install());
    DplPrinterModel model;
    model.Initialize(OPrinterInfo(printer.GetName()));

    EXPECT_TRUE(model.IsDatamaxXL() && model.CanCacheFormats());
    EXPECT_EQ(model.GetRecord().maximumLevel, 7);
    EXPECT_EQ(model.GetDefaultStockWidth(), original.model.GetDefaultStockWidth());
    EXPECT_EQ(model.GetString("OEM:DT", "About.Template"), original.model.GetString("OEM:TW", "About.Template"));
}

// Something of each record, and of the text behind them.
std::string Summarize(const DplPrinterModel& model) {
    // One printable string lets two models be compared at once and shows the differing part when
    // they are not equal.
    return testing::PrintToString(std::tuple(model.GetDefaultStockLength().GetCount(), model.GetCompanyName(),
                                             model.GetCapabilities().methodFlags, model.HasRfid(),
                                             ToText(model.GetCustomData()), model.GetString("Model", "~ControlCodes")));
}

TEST(ShippedModels, ThreadsOpenThemAtOnce) {
    SKIP_WITHOUT_THREADS();
    // A deque never moves its elements when it grows at the end, which suits a type that cannot be
    // copied and holds an open model. The summaries made here on a single thread are what the
    // threads must reproduce.
    std::deque<InstalledModel> models;
    std::vector<std::string> summaries;
    for (const ModelProfile& profile : kShippedModels)
        summaries.push_back(Summarize(models.emplace_back(profile).model));
    // The threads race for the first reading of each archive too.
    DetachLibrary();
    AttachLibrary(GetModuleInstance());

    const auto openAll = [&](size_t thread) {
        for (size_t round = 0; round < 4 * models.size(); ++round) {
            // Threads 0 and 1 start with model 0, threads 2 and 3 with model 1, and so on.
            // Partners thus compete for the same model while the pairs work on different ones, and
            // each thread passes every model four times.
            const size_t index = (thread / 2 + round) % models.size();
            DplPrinterModel model;
            model.Initialize(OPrinterInfo(models[index].printer.GetName()));
            // Thread 0 drops the cache in rounds 0, 5 and 10, thread 1 in rounds 1, 6 and 11.
            // Thread 5 never does, as the remainder ends at 4. The summary must come out the same
            // after reading again.
            if (round % 5 == thread) model.InvalidateCache();
            EXPECT_EQ(Summarize(model), summaries[index]);
        }
    };
    // A jthread joins when it is destroyed. Declared last, the threads end before the models and
    // summaries that they refer to.
    std::vector<std::jthread> threads;
    for (size_t thread = 0; thread < 6; ++thread) threads.emplace_back(openAll, thread);
}

}  // namespace
