#include "core/printer/resources/dialog_template.h"

#include "core/printer/resources/resource_chain.h"
#include "core/ui/framework/window_helpers.h"
#include "support/test_support.h"

namespace {

Bytes GetTemplate(const wchar_t* name) { return GetModuleResource(GetModuleHandleW(nullptr), RT_DIALOG, name); }

TEST(DialogTemplate, GetsTheSystemsFontAndKeepsItsItems) {
    ASSERT_TRUE(LoadLibraryW(L"riched20.dll"));
    for (const wchar_t* name : {L"EXTENDED", L"CLASSIC"}) {
        for (const char* face : {"Tahoma", "Courier New"}) {
            const ByteBuffer prepared = PrepareDialogTemplate(GetTemplate(name), {face, true});
            const HWND dialog =
                CreateDialogIndirectW(nullptr, reinterpret_cast<const DLGTEMPLATE*>(prepared.data()), nullptr, nullptr);
            ASSERT_TRUE(dialog);
            LOGFONTW font{};
            GetObjectW(reinterpret_cast<HFONT>(SendDlgItemMessageW(dialog, 102, WM_GETFONT, 0, 0)), sizeof font, &font);
            EXPECT_EQ(OString(font.lfFaceName), face);
            EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
            EXPECT_EQ(ReadWindowClass(GetDlgItem(dialog, 101)), "RichEdit20W");
            EXPECT_EQ(ReadWindowText(GetDlgItem(dialog, 102)), "Second");
            DestroyWindow(dialog);
        }
    }
}

TEST(DialogTemplate, IsUnchangedWithoutAFontAndNeverReadPastItsEnd) {
    const DialogStyle style{"Tahoma", true};
    EXPECT_EQ(ToText(PrepareDialogTemplate(GetTemplate(L"FONTLESS"), style)), ToText(GetTemplate(L"FONTLESS")));

    const Bytes whole = GetTemplate(L"EXTENDED");
    constexpr size_t kUpToFaceName = 44;
    for (size_t size = 0; size < whole.size(); ++size) {
        const GuardedBuffer cut(whole.first(size));
        EXPECT_EQ(PrepareDialogTemplate(cut, style).empty(), size < kUpToFaceName) << size;
    }
}

}  // namespace
