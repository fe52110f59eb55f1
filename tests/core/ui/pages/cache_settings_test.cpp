#include "core/ui/pages/cache_settings.h"

#include "core/printer/resources/window_registry.h"
#include "host/stand_ins/rendering_stand_in.h"
#include "resources/cache_settings_ids.h"
#include "support/page_fixture.h"

namespace {

// 1 byte; formats 5 to 9; graphics 16 to 32; module C for both.
constexpr char kConfiguration[] = "01000000 05000000 09000000 10000000 20000000 43000000 43000000";

class CacheSettings : public PageTest {
protected:
    CacheSettings() {
        UsePrinter(kIndustrialModel);
        // The answer must be in place before a sheet opens, since the sheet fills its fields from
        // it.
        rendering.SetAnswer(EscapeCode{15031}, HexBytes(kConfiguration));
    }
    // The driver is closed here because the rendering member is destroyed before the base class,
    // and the driver must not outlive it.
    ~CacheSettings() override { CloseDriver(); }

    void Run(Script script) { RunPage(GetCacheSettingsPage(), std::move(script)); }

    // Empty when nothing was sent.
    ByteBuffer GetSent() const {
        const std::vector<RecordedEscape> sent = rendering.GetEscapes(EscapeCode{15032});
        return sent.empty() ? ByteBuffer() : sent.back().input;
    }

    RenderingStandIn rendering;
};

TEST_F(CacheSettings, OkSendsWhatWasEnteredAndCancelNothing) {
    const auto edit = [](Dialog& sheet) {
        // One byte is shown as 1, so the size is rounded up to whole kilobytes.
        EXPECT_EQ(sheet.GetText(IDC_CACHE_SIZE), "1");
        EXPECT_FALSE(sheet.CanApply());
        sheet.Fill(IDC_CACHE_SIZE, "3");
        sheet.Fill(IDC_CACHE_LOWEST_GRAPHIC, "5000");
        EXPECT_EQ(sheet.GetText(IDC_CACHE_LOWEST_GRAPHIC), "999");
        // The limits of a range push each other: a highest format of 2 pulls the lowest down from
        // 5 to 2. In the same way the lowest graphic, cut from 5000 to 999, lifts the highest from
        // 32 to 999.
        sheet.Type(IDC_CACHE_HIGHEST_FORMAT, "2");
        EXPECT_EQ(sheet.GetText(IDC_CACHE_LOWEST_FORMAT), "2");
        sheet.Select(IDC_CACHE_OTHER_MODULE, "Module G");
        EXPECT_TRUE(sheet.CanApply());
    };
    Run(edit);
    EXPECT_TRUE(GetSent().empty());

    Run([&](Dialog& sheet) {
        edit(sheet);
        sheet.Ok();
    });
    // Size 3 goes out as 3 * 1024 = 3072, or 0xC00; 999 is 0x3E7; the modules are the letters C
    // (0x43) and G (0x47).
    EXPECT_EQ(GetSent(), HexBytes("000C0000 02000000 02000000 E7030000 E7030000 43000000 47000000"));
}

TEST_F(CacheSettings, WhatWasNotEditedGoesBackAsItCame) {
    UsePrinter(kTwoColorModel);  // It caches no graphics, and has one module.
    Run([](Dialog& sheet) {
        EXPECT_EQ(sheet.GetText(IDC_CACHE_LOWEST_GRAPHIC), "");
        EXPECT_FALSE(sheet.IsEnabled(IDC_CACHE_HIGHEST_GRAPHIC));
        EXPECT_EQ(sheet.GetText(IDC_CACHE_HIGHEST_FORMAT), "9");
        EXPECT_EQ(sheet.GetText(IDC_CACHE_CACHING_MODULE), "Module C (Default)");
        EXPECT_FALSE(sheet.IsEnabled(IDC_CACHE_CACHING_MODULE));
        // A key that moves the caret is no edit. The size must go back as 1 byte, not as the 1024
        // that the shown "1" would give, and the graphics range unchanged although its fields are
        // empty.
        sheet.PressKey(IDC_CACHE_SIZE, VK_END);
        sheet.Ok();
    });
    EXPECT_EQ(GetSent(), HexBytes(kConfiguration));
}

TEST_F(CacheSettings, AResetDiscardsWhatWasTyped) {
    Run([&](Dialog& sheet) {
        sheet.Fill(IDC_CACHE_HIGHEST_GRAPHIC, "77");
        sheet.Click(IDC_CACHE_RESET);
        EXPECT_EQ(sheet.GetText(IDC_CACHE_HIGHEST_GRAPHIC), "32");
    });
    EXPECT_EQ(rendering.GetEscapes(EscapeCode{11020}).at(0).input, HexBytes("02000000 00000000"));
}

TEST_F(CacheSettings, AConfigurationThatCouldNotBeReadIsNotOverwritten) {
    Run([&](Dialog& sheet) {
        // The first sheet opens normally and loses the configuration on the reading that follows
        // the reset. The failure stays set, so the second sheet meets it on opening. The check at
        // the end covers OK in both.
        rendering.SetResult(EscapeCode::kGetCacheConfiguration, SP_ERROR);
        sheet.Click(IDC_CACHE_RESET);
        sheet.Ok();
    });
    Run([](Dialog& sheet) {
        EXPECT_TRUE(sheet.IsVisible(IDC_CACHE_UNREADABLE_NOTICE));
        EXPECT_EQ(sheet.GetEnabledControls(), std::vector{IDC_CACHE_RESET});
        sheet.Screenshot("Cache Settings unreadable");
        sheet.Ok();
    });
    EXPECT_TRUE(GetSent().empty());
}

TEST_F(CacheSettings, ARestrictedUserChangesNothing) {
    RestrictUser();
    Run([](Dialog& sheet) {
        EXPECT_EQ(sheet.GetEnabledControls(), std::vector<int>());
        sheet.Ok();
    });
    EXPECT_TRUE(GetSent().empty());
}

TEST_F(CacheSettings, ASecondRequestOpensNoSecondSheet) {
    const OString key = GetPrinter().GetName() + ":ManageCache";
    ui.ExpectDialog([&](Dialog& sheet) {
        EXPECT_EQ(FindRegisteredWindow(key), sheet.GetWindow());
        // The outer call is still running its sheet here. The nested one must find the registered
        // window and return, as only one dialog is expected. Once the sheet has closed, the key
        // must be free again.
        GetDriver().ExecuteAction({}, Action::kManageCache);
    });
    GetDriver().ExecuteAction({}, Action::kManageCache);
    EXPECT_EQ(FindRegisteredWindow(key), nullptr);
}

}  // namespace
