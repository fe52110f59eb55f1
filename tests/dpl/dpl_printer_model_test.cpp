#include "core/library/base64.h"
#include "support/model_bench.h"

namespace {

std::string RecordLines(Bytes record) {
    ByteBuffer text;
    EXPECT_TRUE(Base64EncodeBuffer(record, text));
    return "Data=" + ToText(text) + "\nData.Length=" + std::to_string(record.size()) + '\n';
}

TEST(DplModelRecord, HasItsFlagsAtTheirBits) {
    const struct {
        int byte;
        int bit;
        void (*set)(DplModelRecord&);
    } flags[] = {
#define FLAG(name) [](DplModelRecord& record) { record.name = true; }
        {0, 0, FLAG(hasFourthSpeedList)},
        {0, 1, FLAG(hasStockOption)},
        {0, 3, FLAG(canInstallCutter)},
        {0, 4, FLAG(noOptionsChoice)},
        {0, 6, FLAG(hasActionOption)},
        {2, 0, FLAG(noOptionsChoice2)},
        {2, 1, FLAG(hasStockKind2)},
        {2, 4, FLAG(hasThirdSpeedList)},
        {2, 6, FLAG(hasHalfStepSpeeds)},
        {2, 7, FLAG(canEditMemory)},
        {3, 0, FLAG(hasExtraSpeed)},
        {3, 1, FLAG(canInstallRibbonSaver)},
        {3, 2, FLAG(noExternalRewind)},
        {3, 3, FLAG(hasFeedChoice)},
        {16, 0, FLAG(canInstallPresentSensor)},
        {16, 1, FLAG(noPeel)},
        {16, 2, FLAG(noStockKind1)},
        {16, 3, FLAG(hasExtraOption)},
        {16, 5, FLAG(isArgoxKind)},
        {16, 7, FLAG(hasAlternativeStopOffsets)},
        {17, 0, FLAG(hasStockKind3)},
#undef FLAG
    };
    for (const auto& [byte, bit, set] : flags) {
        DplModelRecord record;
        MemFill(&record, 0, sizeof record);
        set(record);
        EXPECT_EQ(AsBytes(record)[byte], 1 << bit) << "byte " << byte << ", bit " << bit;
    }
}

TEST(DplModelRecord, IsPaddedWithZerosOrCut) {
    const struct {
        std::string lines;
        size_t given;
    } rows[] = {{"", 0}, {RecordLines(std::vector<u8>(6, 0xFF)), 6}, {RecordLines(std::vector<u8>(200, 0xFF)), 104}};
    ForEachModel(rows, [](const DplPrinterModel& model, const auto& row) {
        EXPECT_EQ(ToText(AsBytes(model.GetRecord())), std::string(row.given, '\xFF') + std::string(104 - row.given, 0));
    });
}

TEST(DplPrinterModel, ModulesAreTheStoredOnesOrTheDefaults) {
    DplModelRecord record{};
    record.modules[5] = {.kinds = 3, .defaultKind = 2, .sizes = 0xF0, .defaultSize = 0x10};
    ModelBench bench({RecordLines(AsBytes(record))});
    const DplPrinterModel& model = bench.Use();
    DplModuleTable table{};
    table[5] = {.kind = 2, .size = 0x10};
    EXPECT_EQ(model.GetModuleTable(), table);

    table[0] = {.kind = 1, .size = 4};
    bench.GetKey().SetBinary("Settings:Module Info", AsBytes(table));
    EXPECT_EQ(model.GetModuleTable(), table);
}

TEST(DplPrinterModel, ReadsItsKeys) {
    ModelBench bench({"",
                      "CompanyName=BRADY\nResolution=300\n~PostPrintAction.Default=peel\n~UsesPrintMethod=1\n"
                      "~UsesStartOfPrintCommand=1\n~ShowStopOffsetForAllFeedModes=1\n~LabelRetries.Default=3\n"
                      "~LabelRetries.Maximum=9\n~TransponderPosition.Maximum=2 in"});
    StringArray packs;
    const DplPrinterModel& plain = bench.Use(0);
    EXPECT_EQ(plain.GetSideMargin(), Length(1270));
    EXPECT_EQ(plain.GetDefaultPostPrintAction(), DplPostPrintAction::kNone);
    EXPECT_FALSE(plain.UsesPrintMethod() || plain.UsesStartOfPrintCommand() || plain.ShowStopOffsetForAllFeedModes());
    plain.AddArgoxKanjiPack(packs);

    const DplPrinterModel& model = bench.Use(1);
    EXPECT_EQ(model.GetSideMargin(), Length());
    EXPECT_EQ(model.GetDefaultPostPrintAction(), DplPostPrintAction::kPeel);
    EXPECT_TRUE(model.UsesPrintMethod() && model.UsesStartOfPrintCommand() && model.ShowStopOffsetForAllFeedModes());
    EXPECT_EQ(model.GetLabelRetriesDefault(), 3);
    EXPECT_EQ(model.GetLabelRetriesMaximum(), 9);
    EXPECT_EQ(model.GetTransponderPositionMaximum(), 50800);
    model.AddArgoxKanjiPack(packs);
    EXPECT_EQ(packs.Join(" "), "Kanji_Argox.pfg Kanji_Argox_300.pfg");
}

TEST(DplPrinterModel, OffersAtLeastOneEncodingAndOneSetOfControlCodes) {
    const struct {
        const char* lines;
        u16 encodings;
        u32 encodingCount;
        std::string sets;
    } rows[] = {
        {"~Graphics.Encoding=gif\n~ControlCodes=other", 1, 1, "S"},
        {"~Graphics.Encoding=RLE2\n~ControlCodes=Standard,Alternate2", 4, 1, "S12"},
        {"~Graphics.Encoding=hex,pcx\n~ControlCodes=alternate3,alternate4,alternate5", 3, 2, "1345"},
    };
    ForEachModel(rows, [](const DplPrinterModel& model, const auto& row) {
        EXPECT_EQ(model.GetEncodingMask(), row.encodings);
        EXPECT_EQ(model.CountEncodings(), row.encodingCount);
        std::string sets = model.SupportsStandardControlCodes() ? "S" : "";
        for (int set = -1; set < 40; ++set) sets += model.SupportsAlternateControlCodes(set) ? std::to_string(set) : "";
        EXPECT_EQ(sets, row.sets);
    });
}

// The options that can be installed, then the packs of each option, and the number of excluded groups.
std::string DescribeFontOptions(const DplPrinterModel& model) {
    OString text = OString(model.CanInstallCGTimesFirmware() ? "F" : "") + (model.CanInstallCGTimes() ? "T" : "") +
                   (model.CanInstallAsianFonts() ? "A" : "") + (model.CanInstallKorean() ? "K" : "");
    for (const auto add :
         {&DplPrinterModel::AddCGTimesFirmwarePacks, &DplPrinterModel::AddCGTimesPacks, &DplPrinterModel::AddKanjiPacks,
          &DplPrinterModel::AddChineseGBPacks, &DplPrinterModel::AddKoreanPacks}) {
        StringArray packs;
        (model.*add)(packs);
        text += "|" + packs.Join(",");
    }
    text.Replace(".pfg", "");
    StringArray excluded;
    model.AddExcludedCGTriumPacks(excluded);
    return text.Append('|').AppendInt(excluded.GetSize()).GetNarrow();
}

TEST(DplPrinterModel, FontPacksFollowTheFirmwareFamily) {
    const auto family = [](u32 flags) { return RecordLines(AsBytes(flags)) + "~Fonts.HasILPC=true"; };
    const struct {
        std::string lines;
        const char* expected;
    } rows[] = {
        {family(0), "|||||Korean|0"},
        {family(1 << 7), "FTAK|CGTimes_Lite||KanjiGothicB|ChineseGB|Korean|0"},
        {family(1 << 8),
         "FTAK|CGTrium_Scalable,CGTimes|CGTrium_Scalable,CGTimes|KanjiGothicB,KanjiGothicE|ChineseGB|Korean|5"},
        {family(1 << 9),
         "FTAK|CGTrium_Scalable,CGTimes_Lite|CGTrium_Scalable,CGTimes|KanjiGothicB,KanjiGothicE|ChineseGB|Korean|5"},
        {family(1 << 10), "FA|CGTimes||KanjiGothicB|ChineseGB|Korean|0"},
        {family(1 << 28), "FTAK|CGTimes_Lite|CGTimes|KanjiGothicB|ChineseGB|Korean|0"},
        {family(1 << 29 | 1 << 9), "FTAK|CGTimes_Lite|CGTimes|KanjiGothicB|ChineseGB|Korean|5"},
        {family(1 << 30), "FK|CGTrium_Scalable,CGTimes||||Korean|5"},
        {family(1 << 8) + "\n~Fonts.HasILPC=false", "||||||5"},
    };
    ForEachModel(rows, [](const DplPrinterModel& model, const auto& row) {
        EXPECT_EQ(DescribeFontOptions(model), row.expected);
    });

    CustomModel named(kDesktopModel);
    const TestPrinter printer(named.SetDriverName("DATAMAX xl").Set("Model", "~Fonts.HasILPC=true").Install());
    EXPECT_EQ(DescribeFontOptions(*OpenModel(printer)), "FA|CGTrium_Scalable,CGTimes||KanjiGothicB|ChineseGB|Korean|5");
}

}  // namespace
