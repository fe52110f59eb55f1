#include "core/printer/resources/activation_context.h"

#include "core/library/file.h"
#include "core/library/platform.h"
#include "support/test_support.h"

namespace {

UINT CALLBACK KeepRecord(HWND, UINT message, PROPSHEETPAGEW* page) {
    if (message == PSPCB_RELEASE) MemCopy(reinterpret_cast<void*>(page->lParam), page, page->dwSize);
    return TRUE;
}

// The record as the common controls got it.
PROPSHEETPAGEW CreatePage() {
    static constexpr DLGTEMPLATE kEmptyTemplate[2]{};
    PROPSHEETPAGEW seen{};
    PROPSHEETPAGEW record{PROPSHEETPAGEW_V2_SIZE, PSP_DLGINDIRECT | PSP_USECALLBACK};
    record.pResource = kEmptyTemplate;
    record.lParam = reinterpret_cast<LPARAM>(&seen);
    record.pfnCallback = KeepRecord;
    EXPECT_TRUE(DestroyPropertySheetPage(ActivationContext().CreatePropertySheetPage(record)));
    return seen;
}

TEST(ActivationContext, GoesWithThePagesWhenTheManifestIsInstalled) {
    EXPECT_EQ(CreatePage().dwFlags, PSP_DLGINDIRECT | PSP_USECALLBACK);

    const OString manifest = GetSystemFilePath("Tarnwick.Drivers.manifest");
    ASSERT_TRUE(
        OFile::WriteAll(manifest, ToBytes("<assembly xmlns='urn:schemas-microsoft-com:asm.v1' manifestVersion='1.0'>"
                                          "<assemblyIdentity type='win32' name='Test' version='1.0.0.0'/>"
                                          "</assembly>")));
    const PROPSHEETPAGEW page = CreatePage();
    OFile::Delete(manifest);
    EXPECT_EQ(page.dwFlags, PSP_DLGINDIRECT | PSP_USECALLBACK | PSP_USEFUSIONCONTEXT);
    EXPECT_NE(page.hActCtx, nullptr);
}

}  // namespace
