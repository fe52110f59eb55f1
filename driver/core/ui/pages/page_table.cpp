// The pages and dialogs that the printer layer opens.
#include "core/printer/user_interface.h"
#include "core/ui/pages/about.h"
#include "core/ui/pages/administration.h"
#include "core/ui/pages/cache_contents.h"
#include "core/ui/pages/cache_settings.h"
#include "core/ui/pages/graphics.h"
#include "core/ui/pages/job_verification.h"
#include "core/ui/pages/logging.h"
#include "core/ui/pages/network_error.h"
#include "core/ui/pages/network_settings.h"
#include "core/ui/pages/page_setup.h"
#include "core/ui/pages/printer_specifications.h"
#include "core/ui/pages/query_progress.h"
#include "core/ui/pages/regional_settings.h"
#include "core/ui/pages/send_command.h"
#include "core/ui/pages/status_communication.h"
#include "core/ui/pages/status_monitoring.h"
#include "core/ui/pages/tools.h"

PageDefinition UserInterface::GetPage(PageId id) {
    switch (id) {
        case PageId::kPageSetup: return GetPageSetupPage();
        case PageId::kGraphics: return GetGraphicsPage();
        case PageId::kAbout: return GetAboutPage();

        case PageId::kTools: return GetToolsPage();

        case PageId::kCacheSettings: return GetCacheSettingsPage();
        case PageId::kCacheContents: return GetCacheContentsPage();

        case PageId::kStatusMonitoring: return GetStatusMonitoringPage();
        case PageId::kJobVerification: return GetJobVerificationPage();
        case PageId::kStatusCommunication: return GetStatusCommunicationPage();

        case PageId::kAdministration: return GetAdministrationPage();
        case PageId::kNetworkSettings: return GetNetworkSettingsPage();
        case PageId::kRegionalSettings: return GetRegionalSettingsPage();
        case PageId::kPrinterSpecifications: return GetPrinterSpecificationsPage();

        case PageId::kSendCommand: return GetSendCommandDialog();
        case PageId::kLocalLogging: return GetLocalLoggingPage();
        case PageId::kRemoteLogging: return GetRemoteLoggingPage();

        case PageId::kNetworkErrorClient: return GetClientNetworkErrorDialog();
        case PageId::kNetworkErrorServer: return GetServerNetworkErrorDialog();
        case PageId::kQueryProgress: return GetQueryProgressDialog();
    }
    return {};
}
