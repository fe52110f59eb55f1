#include "dpl/pages/dpl_pages.h"

#include "dpl/pages/dpl_options.h"
#include "dpl/pages/dpl_stock.h"
#include "dpl/pages/installed_features.h"
#include "dpl/pages/memory_configuration.h"
#include "dpl/pages/printer_options.h"
#include "dpl/pages/rfid_options.h"

PageDefinition GetDplPage(DplPageId id) {
    switch (id) {
        case DplPageId::kStock: return GetDplStockPage();
        case DplPageId::kOptions: return GetDplOptionsPage();
        case DplPageId::kMemoryConfiguration: return GetMemoryConfigurationDialog();
        case DplPageId::kRfidOptions: return GetRfidOptionsDialog();
        case DplPageId::kPrinterOptions: return GetPrinterOptionsDialog();
        case DplPageId::kInstalledFeatures: return GetInstalledFeaturesDialog();
        case DplPageId::kInstalledFeaturesArgox: return GetArgoxInstalledFeaturesDialog();
    }
    return {};
}
