// What the two sheet exports do for the Common Property Sheet UI, whichever pages they show.

#include "core/printer/driver_interface.h"
#include "core/printer/resources/window_registry.h"
#include "dpl/dpl_devmode_part.h"
#include "host/stand_ins/import_patch.h"
#include "resources/dpl/dpl_options_ids.h"
#include "resources/page_setup_ids.h"
#include "support/sheet_fixture.h"

namespace {

class PropertySheets : public SheetTest {
protected:
    // Calls an export directly by its name, without the sheet UI in between, so that a test sees
    // the raw return value and can pass any reason or header.
    LONG Call(const char* name, PROPSHEETUI_INFO* info, LPARAM parameter = 0) {
        return GetFunction<SheetEntryPoint>(GetLibrary().GetModule(), name)(info, parameter);
    }
    // Turns the label and sets the heat, one edit in each part, and presses OK.
    LONG ShowAndEdit(DEVMODEW* in, DEVMODEW* out, DWORD mode) {
        ui.ExpectDialog([](Dialog& sheet) {
            sheet.Check(IDC_SETUP_LANDSCAPE);
            SetHeat(sheet, kNewHeat);
            sheet.Ok();
        });
        return GetLibrary().ShowDocumentSheet(in, out, mode);
    }
    static void SetHeat(Dialog& sheet, int heat) {
        sheet.OpenPage("Options");
        sheet.Check(IDC_SET_HEAT);
        sheet.Slide(IDC_HEAT, heat);
    }
    // Works on a copy of the buffer. A DEVMODE without a DPL part gives 0, which is neither the
    // default nor the new heat, so a lost part fails either comparison.
    static u32 GetHeat(ByteBuffer devMode) {
        const DplDevModePart* part = FindDplDevModePart(AsDevMode(devMode));
        return part ? part->level : 0;
    }
    Texts GetDevicePages() {
        Texts titles;
        // The titles are copied out while the sheet is open; the script presses nothing, so the
        // sheet ends without Ok.
        RunDeviceSheet([&](Dialog& sheet) { titles = sheet.GetPageTitles(); });
        return titles;
    }

    static constexpr u32 kDefaultHeat = 10;
    static constexpr u32 kNewHeat = 17;
};

TEST_F(PropertySheets, CallsWithoutHeaderOrDriverFail) {
    PROPSHEETUI_INFO info{};
    // With lParamInit still zero there is no header to read. The document export answers this with
    // 0, the device export with -1, also when the info itself is null.
    EXPECT_EQ(Call("DrvDocumentPropertySheets", &info), 0);
    EXPECT_EQ(Call("DrvDevicePropertySheets", &info), -1);
    EXPECT_EQ(Call("DrvDevicePropertySheets", nullptr), -1);

    DOCUMENTPROPERTYHEADER header{};  // Begins like a DEVICEPROPERTYHEADER.
    info.lParamInit = reinterpret_cast<LPARAM>(&header);
    for (const char* name : {"DrvDocumentPropertySheets", "DrvDevicePropertySheets"}) {
        // INIT has the value 0 and is left out, so no driver has been set up for any of these
        // calls. Each reason must fail with -1 except GET_ICON, which is answered with 1 even
        // then.
        for (info.Reason = PROPSHEETUI_REASON_GET_INFO_HEADER; info.Reason <= MAX_PROPSHEETUI_REASON_INDEX;
             ++info.Reason) {
            PROPSHEETUI_INFO_HEADER parameter{};
            EXPECT_EQ(Call(name, &info, reinterpret_cast<LPARAM>(&parameter)),
                      info.Reason == PROPSHEETUI_REASON_GET_ICON ? 1 : -1)
                << name << ' ' << info.Reason;
        }
    }
}

TEST_F(PropertySheets, TheHeaderNamesThePrinterAndTheDriverEndsWithTheSheet) {
    wchar_t title[] = L"Title";
    DOCUMENTPROPERTYHEADER header{.hPrinter = GetPrinter().GetHandle(), .pszPrinterName = title};
    // Result starts as CPSUI_OK so that the change to CPSUI_CANCEL by INIT can be seen: a sheet
    // counts as cancelled until something else is set.
    PROPSHEETUI_INFO info{.lParamInit = reinterpret_cast<LPARAM>(&header), .Result = CPSUI_OK};
    PROPSHEETUI_INFO_HEADER answer{};
    const auto call = [&](WORD reason) {
        info.Reason = reason;
        return Call("DrvDocumentPropertySheets", &info, reinterpret_cast<LPARAM>(&answer));
    };
    ASSERT_EQ(call(PROPSHEETUI_REASON_INIT), 1);
    EXPECT_EQ(info.Result, CPSUI_CANCEL);
    EXPECT_EQ(call(PROPSHEETUI_REASON_GET_INFO_HEADER), 1);
    EXPECT_EQ(answer.Flags, PSUIHDRF_PROPTITLE);
    // Compares pointers, not text: the answer refers to the caller's own string, which must
    // therefore outlive the header.
    EXPECT_EQ(answer.pTitle, title);
    EXPECT_EQ(answer.hInst, GetLibrary().GetModule());
    EXPECT_EQ(answer.IconID, 64082);
    EXPECT_EQ(call(PROPSHEETUI_REASON_DESTROY), 1);
    // The first DESTROY has ended the driver, so a second one finds nothing and fails like a call
    // without INIT.
    EXPECT_EQ(call(PROPSHEETUI_REASON_DESTROY), -1);
}

TEST_F(PropertySheets, OnlyAnUpdateChangesThePrintersDefaults) {
    ByteBuffer out = GetLibrary().GetDevMode();
    // Without DM_COPY an output buffer is left alone, even though it is passed and the sheet ends
    // with Ok.
    EXPECT_EQ(ShowAndEdit(nullptr, AsDevMode(out), 0), CPSUI_OK);
    EXPECT_EQ(GetHeat(out), kDefaultHeat) << "no output was asked for";

    // Asking for a copy with nowhere to put it is no error.
    EXPECT_EQ(ShowAndEdit(nullptr, nullptr, DM_COPY), CPSUI_OK);
    EXPECT_EQ(ShowAndEdit(nullptr, AsDevMode(out), DM_COPY), CPSUI_OK);
    EXPECT_EQ(GetHeat(out), kNewHeat);
    EXPECT_EQ(GetHeat(GetLibrary().GetDevMode()), kDefaultHeat);

    // Comes last because it alone changes the printer's defaults, from 10 to 17, and the checks
    // above rely on the old ones.
    EXPECT_EQ(ShowAndEdit(nullptr, nullptr, DM_UPDATE), CPSUI_OK);
    EXPECT_EQ(GetHeat(GetLibrary().GetDevMode()), kNewHeat);
}

TEST_F(PropertySheets, OneBufferIsEditedInPlace) {
    ByteBuffer whole = GetLibrary().GetDevMode();
    EXPECT_EQ(ShowAndEdit(AsDevMode(whole), AsDevMode(whole), DM_IN_BUFFER | DM_OUT_BUFFER), CPSUI_OK);
    EXPECT_EQ(GetHeat(whole), kNewHeat);

    // Has room for the public part and nothing more, so the driver must not append its private
    // part here.
    const GuardedBuffer publicPart(sizeof(DEVMODEW));
    DEVMODEW* foreign = publicPart.As<DEVMODEW>();
    *foreign = {.dmSize = sizeof(DEVMODEW)};
    EXPECT_EQ(ShowAndEdit(foreign, foreign, DM_IN_BUFFER | DM_OUT_BUFFER), CPSUI_OK);
    // The size of the private part stays 0, while the edit still fills in public members that the
    // caller left at zero, such as the paper width.
    EXPECT_EQ(foreign->dmDriverExtra, 0);
    EXPECT_EQ(foreign->dmPaperWidth, AsDevMode(whole)->dmPaperWidth);

    // Spoolers leave out DM_IN_BUFFER, and then all that is known of the buffer is its room, the full size. A DEVMODE
    // in it is merged into, whole or only its public part; junk and a blank get a whole DEVMODE.
    ByteBuffer unflagged = GetLibrary().GetDevMode();
    EXPECT_EQ(ShowAndEdit(AsDevMode(unflagged), AsDevMode(unflagged), DM_OUT_BUFFER), CPSUI_OK);
    EXPECT_EQ(GetHeat(unflagged), kNewHeat);
    const GuardedBuffer unflaggedPart(sizeof(DEVMODEW));
    *unflaggedPart.As<DEVMODEW>() = {.dmSize = sizeof(DEVMODEW)};
    EXPECT_EQ(ShowAndEdit(unflaggedPart.As<DEVMODEW>(), unflaggedPart.As<DEVMODEW>(), DM_OUT_BUFFER), CPSUI_OK);
    // Size and extra must be unchanged, and the landscape setting shows that the edit did reach
    // the public part.
    EXPECT_EQ(std::tuple(unflaggedPart.As<DEVMODEW>()->dmSize, unflaggedPart.As<DEVMODEW>()->dmDriverExtra,
                         unflaggedPart.As<DEVMODEW>()->dmOrientation),
              std::tuple(WORD{sizeof(DEVMODEW)}, WORD{0}, short{DMORIENT_LANDSCAPE}));
    // Zeros are the blank and 0xCD is the junk. Neither holds a DEVMODE to merge into, so the
    // whole size of the buffer is used for a new one.
    for (const u8 filling : {u8{0}, u8{0xCD}}) {
        const GuardedBuffer room(whole.size());
        std::ranges::fill(room, filling);
        EXPECT_EQ(ShowAndEdit(room.As<DEVMODEW>(), room.As<DEVMODEW>(), DM_OUT_BUFFER), CPSUI_OK) << int{filling};
        EXPECT_EQ(GetDevModeBytes(room.As<DEVMODEW>()).size(), whole.size()) << int{filling};
        EXPECT_EQ(GetHeat(ByteBuffer(Bytes(room.data(), room.size()))), kNewHeat) << int{filling};
    }
}

// Has the signature and the result of GetModuleFileNameA: it copies at most size characters with
// the terminator and returns the length without it, 23 for the full path.
DWORD WINAPI NameTheShell(HMODULE, char* path, DWORD size) {
    return strlen(lstrcpynA(path, "C:\\WINDOWS\\EXPLORER.EXE", size));
}

TEST_F(PropertySheets, OnlyTheShellsDocumentSheetManagesStocks) {
    ByteBuffer devMode = GetLibrary().GetDevMode();
    RunDocumentSheet(devMode, [](Dialog& sheet) { EXPECT_FALSE(sheet.IsEnabled(IDC_SETUP_NEW_STOCK)); });
    // Patched only after the first run, which shows the button disabled for an ordinary program.
    // The patch applies to the library's module and lasts to the end of the test.
    const ImportPatch shell(GetLibrary().GetModule(), "GetModuleFileNameA", reinterpret_cast<void*>(NameTheShell));
    RunDocumentSheet(devMode, [](Dialog& sheet) { EXPECT_TRUE(sheet.IsEnabled(IDC_SETUP_NEW_STOCK)); });
}

TEST_F(PropertySheets, CancelHandsBackWhatWasLastApplied) {
    ByteBuffer devMode = GetLibrary().GetDevMode();
    const LONG result = RunDocumentSheet(devMode, [](Dialog& sheet) {
        SetHeat(sheet, kNewHeat);
        sheet.Apply();
        // Apply has already delivered 17. This 18 is never applied, so Cancel drops it and the
        // buffer keeps 17, although the result says cancelled.
        SetHeat(sheet, kNewHeat + 1);
        sheet.Cancel();
    });
    EXPECT_EQ(result, CPSUI_CANCEL);
    EXPECT_EQ(GetHeat(devMode), kNewHeat);
}

TEST_F(PropertySheets, TheLabelApplicationMayAskOnceForTheCachePages) {
    constexpr char kRequest[] = "DATA:QN Message";
    const Texts usual{"Fonts", "Tools", "About"};
    for (const auto& [request, pages] :
         {std::pair(4, Texts{"Cache Settings", "Cache Contents", "About"}), {1, usual}}) {
        GetSettings().SetDword(kRequest, request);
        EXPECT_EQ(GetDevicePages(), pages);
        // Opening the sheet sets any request back to 0, whether it changed the pages or not, so
        // the next opening shows the usual pages again.
        EXPECT_EQ(GetSettings().GetDword(kRequest), 0u);
        EXPECT_EQ(GetDevicePages(), usual);
    }
}

TEST_F(PropertySheets, TheDeviceSheetPassesItsResultOnAndIsForgottenAtTheEnd) {
    const OString key = GetPrinter().GetName() + kPropertiesWindow;
    const LONG result = RunDeviceSheet([&](Dialog& sheet) {
        // Registers the sheet's window under the printer's name while it is open. Once the sheet
        // has ended the entry must be gone, or a later search would find a dead window.
        RegisterWindow(key, sheet.GetWindow());
        sheet.Ok();
    });
    EXPECT_EQ(result, CPSUI_OK);
    EXPECT_EQ(FindRegisteredWindow(key), nullptr);
}

TEST_F(PropertySheets, AManufacturerWithoutAnAboutTemplateGetsNoSuchPage) {
    CustomModel model(kDesktopModel);
    // Adds a file to the model that points the About page to a template that does not exist. Only
    // that page is dropped; the others still come up.
    UsePrinter(model.Put("OEM.d", "[ZZ]\r\nAbout.Template=*:MISSING\r\n").Install(GetInstalledDriverDirectory()));
    EXPECT_EQ(GetDevicePages(), (Texts{"Fonts", "Tools"}));
}

}  // namespace
