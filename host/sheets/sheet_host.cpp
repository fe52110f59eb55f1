// Installs a printer of a shipped model, with the staged library as its driver, and shows one of its two sheets.
// scripts/run checks the user's arguments and calls this program.

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "core/library/platform.h"
#include "core/settings/printer_settings_key.h"
#include "host/sheets/config_library.h"
#include "host/sheets/printer_log.h"
#include "host/sheets/printer_setup.h"
#include "host/sheets/window_picture.h"
#include "host/stand_ins/demo.h"
#include "host/stand_ins/halftone_stand_in.h"
#include "models/catalog.h"

namespace {

constexpr char kUsage[] = "usage: sheet_host STAGE-FOLDER preferences|properties MODEL [PICTURE-FOLDER]\n";
constexpr int kWrongArguments = 2;

struct Options {
    OString stageDirectory;
    OString sheet;
    const ModelProfile* model;
    OString pictureFolder;  // Empty when the user is to work the sheet.
};

std::optional<Options> ParseArguments(std::span<wchar_t*> arguments) {
    if (arguments.size() != 3 && arguments.size() != 4) return std::nullopt;
    const OString sheet = arguments[1];
    const auto* model = std::ranges::find(kShippedModels, OString(arguments[2]), &ModelProfile::name);
    if (model == std::end(kShippedModels) || (sheet != "preferences" && sheet != "properties")) return std::nullopt;
    return Options{arguments[0], sheet, model, arguments.size() == 4 ? arguments[3] : L""};
}

int Fail(const char* what) {
    const OString reason = GetSystemErrorText(GetLastError());
    std::fprintf(stderr, "%s: %s\n", what, OString::ToUtf8(reason).GetNarrow());
    return EXIT_FAILURE;
}

// Works the sheet in the user's place: saves a picture of each page, and cancels. A sheet's callback gets no context.
class Photographer {
public:
    static PFNPROPSHEETCALLBACK Engage(const Options& runOptions) {
        options = &runOptions;
        return OnSheetEvent;
    }
    static bool HasFailed() { return failed; }

private:
    static int CALLBACK OnSheetEvent(HWND sheet, UINT event, LPARAM) {
        // The timer's message comes once the sheet is on the screen and idle.
        constexpr UINT_PTR kTimerId = 1;
        if (event == PSCB_INITIALIZED) SetTimer(sheet, kTimerId, USER_TIMER_MINIMUM, TakePictures);
        return 0;
    }

    static void CALLBACK TakePictures(HWND sheet, UINT, UINT_PTR timer, DWORD) {
        KillTimer(sheet, timer);
        SetCursorPos(0, 0);  // Or it would light up a control.
        SendMessageW(sheet, WM_NCACTIVATE, TRUE, 0);
        const HWND tabs = PropSheet_GetTabControl(sheet);
        for (int page = 0; page < TabCtrl_GetItemCount(tabs) && !failed; ++page) {
            SendMessageW(sheet, PSM_SETCURSEL, page, 0);
            OString name = options->sheet + ' ' + OString::FromInt(page + 1) + ' ' + GetTabTitle(tabs, page);
            const OString file = SaveWindowPicture(sheet, options->pictureFolder, name.MakeLower());
            failed = file.IsEmpty();
            if (!failed) std::printf("Saved %s\n", OString::ToUtf8(file).GetNarrow());
        }
        PostMessageW(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    }

    static inline const Options* options = nullptr;
    static inline bool failed = false;
};

int ShowSheet(ConfigLibrary& library, const Options& options) {
    const auto observer = options.pictureFolder.IsEmpty() ? nullptr : Photographer::Engage(options);
    const LONG result = options.sheet == "properties"
                            ? library.ShowDeviceSheet(observer)
                            : library.ShowDocumentSheet(nullptr, nullptr, DM_UPDATE, observer);
    if (result < 0 || Photographer::HasFailed()) {
        std::fputs(result < 0 ? "The sheet cannot be shown.\n" : "The pictures cannot be saved.\n", stderr);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

// The fonts page hides them at first, and a new printer has no others to show.
void ListResidentFonts(const OString& printerName) {
    constexpr u32 kEveryKindOfFont = 0x7F;
    PrinterSettingsKey(printerName).SetDword("UserSettings:Fonts/View Type", kEveryKindOfFont);
}

int Run(const Options& options) {
    const ModelProfile& model = *options.model;
    if (!InstallDriverFiles(options.stageDirectory) ||
        !RegisterDriver(model.driverName, model.dataFile, kConfigLibraryName)) {
        return Fail("The driver cannot be installed");
    }

    // The printer of an earlier run holds that run's settings. It is called after its driver, as in Windows.
    UniquePrinter printer = OpenWithAllAccess(model.driverName);
    const bool isNew = !printer;
    if (isNew) {
        printer = CreatePrinter(
            {.name = model.driverName, .driverName = model.driverName, .attributes = PRINTER_ATTRIBUTE_ENABLE_BIDI});
    }
    if (!printer) return Fail("The printer cannot be added");

    ConfigLibrary library(printer.Get());
    if (!library.GetModule()) return Fail("The library cannot be loaded");
    StandIns standIns(library.GetModule());
    const HalftoneStandIn halftone(library.GetModule());
    if (!standIns.monitor.InstallIn(GetInstalledDriverDirectory())) return Fail("The monitor cannot be installed");
    UseDemo(standIns);
    LogPrinterTraffic(standIns);

    if (isNew && !library.SendInstallEvent()) return Fail("The library refuses the printer");
    if (isNew) ListResidentFonts(model.driverName);
    UseDemoMonitor(standIns.monitor, model.driverName);
    return ShowSheet(library, options);
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
    // The output is read in a Unix terminal, while the sheet is open.
    for (FILE* stream : {stdout, stderr}) {
        _setmode(_fileno(stream), _O_BINARY);
        std::setvbuf(stream, nullptr, _IONBF, 0);
    }
    const std::optional<Options> options = ParseArguments(std::span(arguments, count).subspan(1));
    if (!options) std::fputs(kUsage, stderr);
    return options ? Run(*options) : kWrongArguments;
}
