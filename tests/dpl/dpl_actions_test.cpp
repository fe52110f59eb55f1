#include "dpl/dpl_setting_keys.h"
#include "support/test_driver.h"

namespace {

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
