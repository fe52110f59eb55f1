/*
 * Checks the pictures, texts and buttons of the About page. Each test opens the page through Run
 * and examines it in a script while it is open. Pictures are told apart by their width in pixels,
 * and custom model files change which picture is named. What the buttons start or open is caught
 * by StartedPrograms or by an expectation set before the click.
 */
#include "core/ui/pages/about.h"

#include "core/ui/framework/window_helpers.h"
#include "resources/about_ids.h"
#include "support/page_fixture.h"
#include "support/started_programs.h"

namespace {

class About : public PageTest {
protected:
    void Run(Script script) { RunPage({"*:ABOUT", GetAboutPage().procedure}, std::move(script)); }
};

// 0 without a picture.
LONG GetPictureWidth(const Dialog& sheet, int id) {
    // Zeroed because GetObjectW fails without an image and leaves the structure alone, so the
    // width stays 0.
    BITMAP bitmap{};
    const LRESULT image = SendMessageW(sheet.GetItem(id), STM_GETIMAGE, IMAGE_BITMAP, 0);
    GetObjectW(reinterpret_cast<HBITMAP>(image), sizeof bitmap, &bitmap);
    return bitmap.bmWidth;
}

TEST_F(About, ShowsBothPicturesAndExpandsTheMacros) {
    Run([](Dialog& sheet) {
        EXPECT_EQ(GetPictureWidth(sheet, IDC_ABOUT_MAKER_PICTURE), 357);
        EXPECT_EQ(GetPictureWidth(sheet, IDC_ABOUT_OEM_PICTURE), 108);
        OString texts;
        for (HWND child = GetWindow(sheet.GetPage(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            texts += ReadWindowText(child);
        }
        EXPECT_TRUE(texts.Matches(L"*Tarnwick™*Copyright © *")) << texts;
        // A brace left in the text would belong to a macro that was not expanded.
        EXPECT_EQ(texts.Find('{'), -1) << texts;
    });
}

TEST_F(About, APictureThatIsNotNamedOrNotThereStaysEmpty) {
    for (const std::string oemLine : {"", "About.Graphic.OEM=Missing.bmp\r\n"}) {
        CustomModel model(kDesktopModel);
        // The maker's line names the OEM bitmap, so a width of 108 instead of 357 proves that this
        // file was read. The OEM line is absent in the first round and names a missing file in the
        // second.
        UsePrinter(model.Put("OEM.d", "[ZZ]\r\nAbout.Graphic.Tarnwick=AboutOem.bmp\r\n" + oemLine).Install());
        Run([](Dialog& sheet) {
            EXPECT_EQ(GetPictureWidth(sheet, IDC_ABOUT_MAKER_PICTURE), 108);
            EXPECT_EQ(GetPictureWidth(sheet, IDC_ABOUT_OEM_PICTURE), 0);
        });
    }
}

TEST_F(About, TheLicenceIsATopicOfTheHelpFile) {
    StartedPrograms programs;
    Run([](Dialog& sheet) { sheet.Click(IDC_ABOUT_LICENSE); });
    const Texts started = programs.Take();
    // Has to stop the test on a mismatch, since the next line reads the first element.
    ASSERT_EQ(started.size(), 1);
    // Compares only the end, closing quote included, and so does not depend on where the help file
    // is installed.
    EXPECT_TRUE(started[0].EndsWith("enu.chm::/base/License.html\"")) << started[0];
}

// Wine brings the modifier keys in line with the X server, where none is held, whenever one of its windows gains the
// focus. So the button takes the focus first, and the keys are pressed until they stay down.
void HoldKeys(const Dialog& sheet, std::initializer_list<BYTE> keys) {
    SetFocus(sheet.GetItem(IDC_ABOUT_INFORMATION));
    UiDriver::WaitUntil([&] {
        for (const BYTE key : keys) keybd_event(key, 0, 0, 0);
        UiDriver::Settle();
        // A negative value means that the high bit is set, that is, the key is down at this
        // moment.
        return std::ranges::all_of(keys, [](BYTE key) { return GetAsyncKeyState(key) < 0; });
    });
}

TEST_F(About, TheButtonOpensTheReportOrWithThreeKeysTheDevelopmentOptions) {
    Run([&](Dialog& sheet) {
        const auto click = [&](std::initializer_list<BYTE> keys, const OString& caption) {
            HoldKeys(sheet, keys);
            ui.ExpectDialog([&](Dialog& opened) {
                // The keys must be down during the click and are released only once the dialog is
                // open. keybd_event changes the state of the whole session, so held keys would
                // spill over into the next click.
                for (const BYTE key : keys) keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
                EXPECT_EQ(opened.GetCaption(), caption);
            });
            sheet.Click(IDC_ABOUT_INFORMATION);
        };
        // Two of the three keys must still give the ordinary report.
        click({VK_CONTROL, VK_SHIFT}, "Driver Information");
        click({VK_CONTROL, VK_SHIFT, VK_MENU}, "Development Options");
    });
}

}  // namespace
