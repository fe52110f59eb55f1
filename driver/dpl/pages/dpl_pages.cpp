#include "dpl/pages/dpl_pages.h"

#include "dpl/pages/dpl_options.h"
#include "dpl/pages/dpl_stock.h"

PageDefinition GetDplPage(DplPageId id) {
    switch (id) {
        case DplPageId::kStock: return GetDplStockPage();
        case DplPageId::kOptions: return GetDplOptionsPage();
        case DplPageId::kMemoryConfiguration: return {"DLG_MEMCFG", nullptr};
        case DplPageId::kRfidOptions: return {"DLG_RFIDOPTIONS", nullptr};
        case DplPageId::kPrinterOptions: return {"DLG_PRINTEROPTIONS", nullptr};
        case DplPageId::kInstalledFeatures: return {"DLG_INSTALLEDFEATURES", nullptr};
        case DplPageId::kInstalledFeaturesArgox: return {"DLG_INSTALLEDFEATURES_ARGOX", nullptr};
    }
    return {};
}
