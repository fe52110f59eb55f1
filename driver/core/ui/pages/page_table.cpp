// The pages and dialogs that the printer layer opens.
#include "core/printer/user_interface.h"
#include "core/ui/pages/about.h"
#include "core/ui/pages/administration.h"
#include "core/ui/pages/cache_contents.h"
#include "core/ui/pages/cache_settings.h"
#include "core/ui/pages/graphics.h"
#include "core/ui/pages/logging.h"
#include "core/ui/pages/network_error.h"
#include "core/ui/pages/page_setup.h"
#include "core/ui/pages/printer_specifications.h"
#include "core/ui/pages/query_progress.h"
#include "core/ui/pages/regional_settings.h"
#include "core/ui/pages/tools.h"

PageDefinition UserInterface::GetPage(PageId id) {
    switch (id) {
            // The document's sheet.
        case PageId::kPageSetup: return GetPageSetupPage();
        case PageId::kGraphics: return GetGraphicsPage();
        case PageId::kAbout:
            return GetAboutPage();

            // The printer's sheet.
        case PageId::kTools:
            return GetToolsPage();

            // The cache sheet.
        case PageId::kCacheSettings: return GetCacheSettingsPage();
        case PageId::kCacheContents:
            return GetCacheContentsPage();

            // The status monitoring sheet.

            // The driver settings sheet.
        case PageId::kAdministration: return GetAdministrationPage();
        case PageId::kRegionalSettings: return GetRegionalSettingsPage();
        case PageId::kPrinterSpecifications:
            return GetPrinterSpecificationsPage();

            // The dialogs of tools.
        case PageId::kLocalLogging: return GetLocalLoggingPage();
        case PageId::kRemoteLogging:
            return GetRemoteLoggingPage();

            // The dialogs of the connection to the monitor.
        case PageId::kNetworkErrorClient: return GetClientNetworkErrorDialog();
        case PageId::kNetworkErrorServer: return GetServerNetworkErrorDialog();
        case PageId::kQueryProgress: return GetQueryProgressDialog();

        default: return {};
    }
}
