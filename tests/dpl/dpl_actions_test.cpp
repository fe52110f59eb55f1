#include "core/printer/sheet_host.h"
#include "dpl/dpl_setting_keys.h"
#include "host/stand_ins/rendering_stand_in.h"
#include "support/test_driver.h"

namespace {

// The data of the job that an action prints.
std::string RunAction(const TestDriver& driver, Action action) {
    RenderingStandIn rendering;
    driver->ExecuteAction({}, action);
    EXPECT_EQ(rendering.jobs.size(), 1);
    for (const RecordedJob& job : rendering.jobs) {
        EXPECT_EQ(job.name, driver->GetActionName(action));
        EXPECT_TRUE(job.ended);
    }
    EXPECT_EQ(rendering.GetOpenContextCount(), 0);
    return rendering.GetSentData();
}

TEST(DplActions, SendTheirCommandsInThePrintersControlCodeSet) {
    constexpr Action kActions[] = {Action::kCut, Action::kFormFeed, Action::kResetPrinter, Action::kPrintConfiguration,
                                   Action::kPrintHeadTest};
    const struct {
        u32 set, lineBreak;
        const char* bytes[std::size(kActions)];
    } cases[] = {
        {0, 0, {"\2V1\r\n\2o", "\2F", "\1#", "\2Z", "\2T"}}, {0, 1, {"\2V1\r\2o", "\2F", "\1#", "\2Z", "\2T"}},
        {1, 0, {"~V1\r\n~o", "~F", "^#", "~Z", "~T"}},       {2, 0, {"~V1|~o", "~F", "^#", "~Z", "~T"}},
        {2, 1, {"~V1|~o", "~F", "^#", "~Z", "~T"}},          {3, 1, {"#V1\r#o", "#F", "^#", "#Z", "#T"}},
        {4, 2, {"@V1\r\n@o", "@F", "~#", "@Z", "@T"}},       {5, 0, {"^V1\r\n^o", "^F", "$#", "^Z", "^T"}},
        {6, 0, {"\2V1\r\n\2o", "\2F", "\1#", "\2Z", "\2T"}},
    };
    const TestDriver driver(kIndustrialModel);
    for (const auto& test : cases) {
        driver.GetKey().SetDword(kControlCodesKey, test.set);
        driver.GetKey().SetDword("Settings:Line Break", test.lineBreak);
        for (size_t i = 0; i < std::size(kActions); ++i) {
            EXPECT_EQ(RunAction(driver, kActions[i]), test.bytes[i]) << "set " << test.set;
        }
    }
}

TEST(DplActions, ArgoxKindPrintersKnowOnlyTheFirstAlternateSet) {
    CustomModel model(kArgoxModel);
    const TestDriver driver(model.Set("Model", "~ControlCodes=standard,alternate1,alternate3").Install());
    driver.GetKey().SetDword(kControlCodesKey, 1);
    EXPECT_EQ(RunAction(driver, Action::kCut), "~V1\r\n~o");
    driver.GetKey().SetDword(kControlCodesKey, 3);
    EXPECT_EQ(RunAction(driver, Action::kFormFeed), "\2F");
}

TEST(DplActions, ASetThatTheModelLacksIsCorrectedUnlessTheDevModeIsForeign) {
    const TestDriver driver(kDesktopModel);
    driver.GetKey().SetDword(kControlCodesKey, 4);
    EXPECT_EQ(RunAction(driver, Action::kFormFeed), "\2F");

    driver.GetKey().SetDword(kControlCodesKey, 4);
    driver->GetDevMode()->dmDriverExtra = 0;
    EXPECT_EQ(RunAction(driver, Action::kFormFeed), "@F");
}

TEST(DplActions, ThePrintHeadTestIsAnnouncedBeforeItsCommand) {
    RenderingStandIn rendering;
    const TestDriver driver;
    driver->ExecuteAction({}, Action::kPrintHeadTest);
    const std::vector<RecordedEscape>& escapes = rendering.jobs.at(0).escapes;
    ASSERT_EQ(escapes.size(), 3);
    EXPECT_EQ(escapes[0].input, HexBytes("0000"));
    EXPECT_EQ(static_cast<int>(escapes[1].code), 15040);
    EXPECT_TRUE(escapes[1].input.empty());
    EXPECT_EQ(static_cast<int>(escapes[2].code), 15001);
    EXPECT_EQ(escapes[2].input, HexBytes("0200 0254"));
}

TEST(DplActions, FlagsFollowTheModel) {
    const struct {
        Action action;
        u32 desktop, industrial, rfid, argox;
    } cases[] = {
        {Action::kPrintTestPage, 1, 1, 1, 1},
        {Action::kCut, 1, 1, 1, 0},
        {Action::kFormFeed, 1, 1, 1, 1},
        {Action::kManageCache, 0, 7, 7, 0},
        {Action::kClearCache, 0, 1, 1, 0},
        {Action::kResetPrinter, 5, 5, 5, 5},
        {Action::kRestoreFactorySettings, 0, 0, 0, 0},
        {Action::kMemoryConfiguration, 7, 7, 7, 7},
        {Action::kRfidOptions, 0, 0, 7, 0},
        {Action::kInstalledFeatures, 7, 7, 7, 7},
        {Action::kDriverSettings, 7, 7, 7, 7},
        // Both need a monitor connection.
        {Action::kStatusMonitoring, 0, 0, 0, 0},
        {Action::kLogging, 0, 0, 0, 0},
    };
    const TestDriver desktop(kDesktopModel), industrial(kIndustrialModel), rfid(kRfidModel), argox(kArgoxModel);
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.action));
        EXPECT_EQ(desktop->GetActionFlags(test.action), test.desktop);
        EXPECT_EQ(industrial->GetActionFlags(test.action), test.industrial);
        EXPECT_EQ(rfid->GetActionFlags(test.action), test.rfid);
        EXPECT_EQ(argox->GetActionFlags(test.action), test.argox);
    }
}

TEST(DplActions, EveryActionHasItsOwnNameButThoseOfButtons) {
    const TestDriver driver;
    StringArray names;
    std::vector<int> nameless;
    for (const auto& [first, last] : {std::pair(1, 17), {1001, 1034}}) {
        for (int id = first; id <= last; ++id) {
            const OString name = driver->GetActionName(static_cast<Action>(id));
            EXPECT_FALSE(names.Contains(name)) << name;
            if (name.IsEmpty()) {
                nameless.push_back(id);
            } else {
                names.Add(name);
            }
        }
    }
    EXPECT_EQ(nameless, std::vector({14, 1024, 1034}));
}

// On Windows 9x the pages are listed for the 16-bit sheet, so their order can be read there.
TEST(DplDriver, AddsItsPagesAfterThoseOfTheCore) {
    const RenderingStandIn rendering;
    const TestDriver industrial(kIndustrialModel);
    const ScopedPlatform windows9x("system");
    const auto listPages = [](const TestDriver& driver, u32 flags) {
        std::vector<PageDefinition>& pages = driver->GetBridgeChannel().pages;
        pages.clear();
        const int count = driver->AddPropertyPages(flags);
        EXPECT_EQ(count, pages.size());
        StringArray names;
        for (const PageDefinition& page : pages) names.Add(page.templateName);
        return names.Join(" ");
    };
    constexpr u32 kAll = kPagesFontsAndTools | kPagesGraphics | kPagesPageSetup | kPagesCache;
    EXPECT_EQ(listPages(industrial, kAll),
              "*:PAGE_SETUP *:GRAPHICS *:FONTS *:TOOLS *:CACHE/SETTINGS *:CACHE/CONTENTS PAGE_STOCK PAGE_OPTIONS");
    EXPECT_EQ(listPages(industrial, kPagesGraphics | kPagesPageSetup),
              "*:PAGE_SETUP *:GRAPHICS PAGE_STOCK PAGE_OPTIONS");
    EXPECT_EQ(listPages(industrial, kPagesCache), "*:CACHE/SETTINGS *:CACHE/CONTENTS");
}

TEST(DplCommandStream, SoftwareSwitchesAddUp) {
    const TestDriver driver;
    DplCommandStream& stream = driver->GetCommandStream();
    stream.BeginCapture();
    stream.WriteStxV(false, true, false);
    stream.WriteStxV(false, true, true);
    EXPECT_EQ(ToText(stream.GetBuffer()), "\2V4\r\n\2V6\r\n");
    stream.EndCapture();
}

}  // namespace
