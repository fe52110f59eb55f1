#include "dpl/dpl_devmode_part.h"

#include "dpl/dpl_setting_keys.h"
#include "support/test_devmode.h"

namespace {

using Part = DplDevModePart;
using Action = DplPostPrintAction;

// A printer with the given record and model keys, and a fresh part of it.
class Bench {
public:
    explicit Bench(const DplModelRecord& record, const std::string& keys = "")
        : printer(custom.SetRecord(AsBytes(record)).Set("Model", keys).Install()) {}

    Part& Validate() {
        part.Validate(*printer.model, store);
        return part;
    }

    CustomModel custom{kDesktopModel};
    const ModelPrinter printer;
    const PrinterSettingsKey store = printer.GetKey();
    const DevModeRef devMode = printer.MakeDefault();
    Part& part = *FindDplDevModePart(devMode.Get());
};

DplModelRecord PlainRecord() {
    DplModelRecord record = {};
    record.firstSpeed = {'C', 'E', 'I'};
    record.secondSpeed = {'A', 'G', 'K'};
    record.fourthSpeed = {'C', 'D', 'F'};
    record.maximumLevel = 20;
    record.startOfPrintBase = 110;
    return record;
}

DplModelRecord RichRecord() {
    DplModelRecord record = PlainRecord();
    record.hasFourthSpeedList = record.hasHalfStepSpeeds = record.hasExtraSpeed = true;
    record.canInstallCutter = record.canInstallRibbonSaver = record.canInstallPresentSensor = true;
    record.hasStockKind2 = record.hasStockKind3 = record.hasFeedChoice = record.hasExtraOption = true;
    record.hasAlternativeStopOffsets = record.familyE = true;
    return record;
}

// stockFlags, then actionFlags.
u32 FlagWords(const Part& part) {
    return MAKELONG(std::bit_cast<u16>(part.stockFlags), std::bit_cast<u16>(part.actionFlags));
}

void ChooseEverything(Part& part) {
    part.SetRibbonSaver(true);
    part.SetPresentSensor(true);
    part.SetExtraOption(true);
    part.SetStockKind(Part::kStockKindContinuous);
    part.SetSpareChoice(1);
    part.SetFeedChoice(2);
    part.SetPrintMethod(1);
    part.SetPostPrintAction(Action::kCut);
}

TEST(DplDevModePart, ChoicesAreStoredAsTheirCodes) {
    const struct {
        void (*set)(Part&);
        u32 words;
    } kCases[] = {
        {[](Part& p) { p.SetStockOption(true); }, 0x1},
        {[](Part& p) { p.SetRibbonSaver(true); }, 0x2},
        {[](Part& p) { p.SetPresentSensor(true); }, 0x4},
        {[](Part& p) { p.SetStockKind(0); }, 12 << 3},
        {[](Part& p) { p.SetStockKind(1); }, 4 << 3},
        {[](Part& p) { p.SetStockKind(2); }, 8 << 3},
        {[](Part& p) { p.SetStockKind(3); }, 1 << 3},
        {[](Part& p) { p.SetStockKind(-1); }, 0},
        {[](Part& p) { p.SetCutMode(1); }, 3 << 7},
        {[](Part& p) { p.SetCutMode(2); }, 2 << 7},
        {[](Part& p) { p.SetCutMode(3); }, 1 << 7},
        {[](Part& p) { p.GetCutMode(); }, 1 << 7},
        {[](Part& p) { p.SetLevelEnabled(true); }, 1 << 10},
        {[](Part& p) { p.SetOptionsChoice(3); }, 3 << 11},
        {[](Part& p) { p.SetOptionsChoice(5); }, 0},
        {[](Part& p) { p.SetSpareChoice(2); }, 2 << 13},
        {[](Part& p) { p.SetSpareChoice(3); }, 0},
        {[](Part& p) { p.SetActionOption(true); }, 1 << 15},
        {[](Part& p) { p.SetPostPrintAction(Action::kPeel); }, 4 << 16},
        {[](Part& p) { p.SetPostPrintAction(Action{5}); }, 0},
        {[](Part& p) { p.SetFeedChoice(2), p.SetFeedChoice(3); }, 2 << 19},
        {[](Part& p) { p.SetExtraOption(true); }, 1 << 21},
        {[](Part& p) { p.SetPrintMethod(2), p.SetPrintMethod(-1); }, 2 << 22},
    };
    for (const auto& test : kCases) {
        Part part = {};
        test.set(part);
        EXPECT_EQ(FlagWords(part), test.words) << &test - kCases;
    }
}

TEST(DplDevModePart, LengthsAndSpeedsGoByIndex) {
    Part part = {};
    for (int index = -1; index <= 7; ++index) {
        part.SetLength(index, index + 1);
        part.SetSpeedLetter(index, static_cast<char>('A' + index));
    }
    EXPECT_EQ(ToHex(AsBytes(part).subspan(1060)),
              ToHex(HexBytes("41424344 00000000 02000000 04000000 03000000 01000000 00000000 00000000 00000000"
                             "05000000 06000000 07000000")));
    EXPECT_EQ(part.GetLength(7), 0);
    EXPECT_EQ(part.GetSpeedLetter(4), 'A');
}

TEST(DplValidation, SpeedsStayWithinTheModelsSteps) {
    const auto validate = [](Bench& bench, const char(&letters)[5]) {
        std::copy_n(letters, 4, bench.part.speedLetters);
        return OString::FromField(bench.Validate().speedLetters);
    };
    Bench plain(PlainRecord());
    EXPECT_EQ(validate(plain, "DBZE"), "CAK");
    EXPECT_EQ(validate(plain, "\x80ZJ\0"), "CKI");
    Bench rich(RichRecord());
    EXPECT_EQ(validate(rich, "DBZ\0"), "DBMD");
    EXPECT_EQ(validate(rich, "ZLAA"), "MLAC");
}

TEST(DplValidation, NumbersStayWithinTheirLimits) {
    const auto validate = [](Bench& bench, i32 value) {
        for (int index = 0; index < 7; ++index) bench.part.SetLength(index, value);
        bench.part.level = bench.part.cutCount = std::max(value, 0);
        const Part& part = bench.Validate();
        std::vector<i32> numbers;
        for (int index = 0; index < 7; ++index) numbers.push_back(part.GetLength(index));
        numbers.insert(numbers.end(), {static_cast<i32>(part.level), static_cast<i32>(part.cutCount)});
        return numbers;
    };
    constexpr i32 kMax = 2539746;
    Bench plain(PlainRecord());
    EXPECT_EQ(validate(plain, INT32_MAX), (std::vector{kMax, kMax, kMax, kMax, kMax, kMax, kMax, 20, 9999}));
    EXPECT_EQ(validate(plain, INT32_MIN), (std::vector{0, 0, 0, 0, 0, 0, 0, 0, 1}));
    Bench rich(RichRecord(), "~UsesStartOfPrintCommand=true");
    EXPECT_EQ(validate(rich, 76200), (std::vector{50800, 76200, 43180, 76200, 38100, 50800, 43180, 20, 9999}));
    EXPECT_EQ(validate(rich, INT32_MIN), (std::vector{0, 0, 0, -15240, 0, 0, 0, 0, 1}));
}

TEST(DplValidation, ChoicesThatTheModelLacksAreCleared) {
    DplModelRecord record = PlainRecord();
    record.noPeel = record.noExternalRewind = record.noStockKind1 = record.noOptionsChoice2 = true;
    Bench bench(record);
    for (const Action action : {Action::kCut, Action::kPeel, Action::kExternalRewind}) {
        ChooseEverything(bench.part);
        bench.part.SetPostPrintAction(action);
        bench.part.SetStockKind(action == Action::kCut ? Part::kStockKindContinuous : Part::kStockKindNotch);
        EXPECT_EQ(FlagWords(bench.Validate()), 12 << 3 | 1 << 7);
    }
}

TEST(DplValidation, ChoicesLastWhileTheirFeaturesAreInstalled) {
    Bench bench(RichRecord(), "~UsesPrintMethod=true");
    bench.part.SetCutMode(Part::kCutAfterJob);
    ChooseEverything(bench.part);
    const u32 chosen = FlagWords(bench.part);
    EXPECT_EQ(FlagWords(bench.Validate()), chosen);

    bench.store.SetBool(kInstalledCutterKey, false);
    EXPECT_EQ(bench.Validate().GetPostPrintAction(), Action::kNone);
    bench.store.SetBool(kInstalledRibbonSaverKey, false);
    EXPECT_FALSE(bench.Validate().stockFlags.useRibbonSaver);
    EXPECT_TRUE(bench.part.stockFlags.usePresentSensor);
    bench.store.SetBool(kInstalledPresentSensorKey, false);
    EXPECT_FALSE(bench.Validate().stockFlags.usePresentSensor);

    // Codes that no setter stores.
    bench.part.actionFlags = {7, 3, 0, 3, 0};
    bench.part.stockFlags.cutModeCode = 6;
    EXPECT_EQ(HIWORD(FlagWords(bench.Validate())), 0);
    EXPECT_EQ(bench.part.GetCutMode(), Part::kCutAfterCount);
}

TEST(DplValidation, TheEncodingIsOneThatTheModelOffers) {
    const auto validate = [](const std::string& offered) {
        Bench bench(PlainRecord(), "~Graphics.Encoding=" + offered);
        std::string results;
        for (u8 wanted = 0; wanted <= 4; ++wanted) {
            bench.part.graphicsEncoding = static_cast<Part::Encoding>(wanted);
            results += std::to_string(bench.Validate().graphicsEncoding);
        }
        return results;
    };
    EXPECT_EQ(validate("rle2"), "22222");
    EXPECT_EQ(validate("pcx,hex"), "01030");
}

TEST(DplValidation, StoredSettingsAreCorrected) {
    DplModelRecord record = PlainRecord();
    record.modules[3].defaultKind = 2;
    record.modules[4].defaultKind = 4;
    Bench bench(record, "~ControlCodes=standard,alternate");
    const auto validate = [&](const wchar_t* key, u32 value) {
        bench.store.SetDword(key, value);
        bench.Validate();
        return bench.store.GetDword(key, 0xBAD);
    };
    EXPECT_EQ(validate(kControlCodesKey, 1), 1);
    EXPECT_EQ(validate(kControlCodesKey, 3), 0);
    EXPECT_EQ(validate(kControlCodesKey, 7), 0);
    EXPECT_EQ(validate(kCachingLocationKey, 'E'), 'E');
    EXPECT_EQ(validate(kCachingLocationKey, 'F'), 'C');
    EXPECT_EQ(validate(kNonCachingLocationKey, 'Z'), 'C');

    bench.store.SetBinary(kDplModuleInfoKey, AsBytes(DplModuleTable{{{1, 0}}}));
    EXPECT_EQ(validate(kCachingLocationKey, 'A'), 'A');
    EXPECT_EQ(validate(kCachingLocationKey, 'E'), 'C');
}

}  // namespace
