#include "core/fontui/fonts_fixture.h"
#include "core/printer/sheet_host.h"
#include "resources/fonts_notice_ids.h"

namespace {

using FontsNotice = FontsTest;

TEST_F(FontsNotice, TakesThePlaceOfThePageWhenTheRenderingPartOfWindows9xAsks) {
    for (const bool needed : {false, true}) {
        rendering.SetResult(EscapeCode::kNeedsFontsNotice, needed);
        CloseDriver();
        Driver& opened = GetDriver();
        const ScopedPlatform windows9x("system");
        opened.AddPropertyPages(kPagesFontsAndTools);
        RunPage(opened.GetBridgeChannel().pages.at(0), [&](Dialog& page) {
            EXPECT_EQ(page.Has(IDC_FONTS_LIST), !needed);
            if (!needed) return;
            const auto icon = SendMessageW(page.GetItem(IDC_FONTS_NOTICE_ICON), STM_GETICON, 0, 0);
            EXPECT_EQ(reinterpret_cast<HICON>(icon), LoadIconW(nullptr, IDI_WARNING));
            page.Screenshot("Fonts notice");
        });
    }
}

}  // namespace
