/*
 * Reduces a fixed table of Windows code pages to those that are valid on this system, and maps a
 * page to its charset and its label. The order of the table is the order in which the pages are
 * meant to be listed.
 */
#include "core/fontui/code_page_list.h"

#include "core/library/code_page.h"

WordArray ListCodePages() {
    WordArray codePages{874,  932, 936, 949,  950, 1250, 852, 1251, 855,  866, 1252, 850,
                        1253, 737, 869, 1254, 857, 1255, 862, 1256, 1257, 775, 1258};
    codePages.RemoveIf([](u16 codePage) { return !IsValidCodePage(codePage); });
    return codePages;
}

WordArray ListCodePages(u8 charset) {
    WordArray codePages = ListCodePages();
    codePages.RemoveIf([&](u16 codePage) { return GetCharsetOfCodePage(codePage) != charset; });
    return codePages;
}

OString GetCodePageName(u16 codePage) {
    return (CodePageToCharset(codePage) == kNoCharset ? "OEM " : "ANSI ") + OString::FromInt(codePage);
}

u8 GetCharsetOfCodePage(u32 codePage) {
    const u8 charset = CodePageToCharset(codePage);
    // The OEM mapping is asked only when the ANSI one knows nothing, so a page known to both gets
    // its ANSI charset.
    return charset == kNoCharset ? OemCodePageToCharset(codePage) : charset;
}
