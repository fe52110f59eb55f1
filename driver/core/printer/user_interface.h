// What the printer layer asks of the user interface, which lies above it and implements these functions.
#pragma once

#include <optional>
#include <span>

#include "core/library/ostring.h"

class Driver;

// A page or dialog that can be shown. One without a procedure cannot.
struct PageDefinition {
    OString templateName;
    DLGPROC procedure = nullptr;
};

enum class PageId {
    kPageSetup,
    kGraphics,
    kTools,
    kAbout,  // Its template is named by the model data.
    kCacheSettings,
    kCacheContents,
    kStatusMonitoring,
    kJobVerification,
    kStatusCommunication,
    kAdministration,
    kNetworkSettings,
    kRegionalSettings,
    kPrinterSpecifications,
    kLocalLogging,
    kRemoteLogging,
    kSendCommand,
    kNetworkErrorClient,
    kNetworkErrorServer,
    kQueryProgress,
};

enum class FontPageId { kFonts, kFontsNotice, kResidentFonts, kDownloadedFonts, kUtilityFonts, kEncoding };

// The result with which the network error dialog says "give up, and switch network communication off".
constexpr int kNetworkErrorGiveUp = 774;

namespace UserInterface {

struct FileFilter {
    u32 nameTextId;
    const char* pattern;
};

PageDefinition GetPage(PageId id);          // In core/ui.
PageDefinition GetFontPage(FontPageId id);  // In core/fontui.

// The result of a modal dialog; nothing when it could not be shown.
std::optional<int> RunDialog(Driver& driver, HWND owner, const PageDefinition& dialog);
// A modal sheet of those pages that can be shown. True when it ran and the user applied changes.
bool RunSheet(Driver& driver, HWND owner, const OString& title, std::span<const PageDefinition> pages);
// Makes every page of a sheet fill its controls anew.
void RefillPages(HWND sheet);
// The path that the user chose in the open dialog.
std::optional<OString> ChooseFileToOpen(Driver& driver, HWND owner, u32 titleTextId,
                                        std::span<const FileFilter> filters);
// The same for a print file to send: "*.prn", or any file.
std::optional<OString> ChoosePrintFile(Driver& driver, HWND owner);

}  // namespace UserInterface
