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

TEST(DialogTemplate, ItsFrameIsConvertedForWin16) {
    EXPECT_EQ(ConvertDialogTemplateHeader(MakeEmptyPageTemplate("General")),
              HexBytes("0000C040 00 0000 0000 0100 0100 00 00 47656E6572616C00"));

    // With a font: 8-point "F". The frame is at 1, 2 and 3 by 4, with the menu "M" and the caption "C".
    const ByteBuffer expected = HexBytes("40000040 00 0100 0200 0300 0400 4D00 00 4300 0800 4600");
    const std::string frame = "0500 0100 0200 0300 0400 4D000000 0000 43000000";
    const ByteBuffer classic = HexBytes("40000040 00000000" + frame + "0800 46000000");
    const ByteBuffer extended = HexBytes("0100FFFF 00000000 00000000 40000040" + frame + "0800 BC02 01 01 46000000");
    EXPECT_EQ(ConvertDialogTemplateHeader(classic), expected);
    EXPECT_EQ(ConvertDialogTemplateHeader(extended), expected);
    for (const size_t size : {0, 25, 41}) {
        EXPECT_TRUE(ConvertDialogTemplateHeader(GuardedBuffer(Bytes(extended).first(size))).empty()) << size;
    }
}

}  // namespace
