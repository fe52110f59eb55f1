#include "dpl/pages/dpl_pages.h"

PageDefinition GetDplPage(DplPageId id) {
    switch (id) {
        case DplPageId::kStock: return {"PAGE_STOCK", nullptr};
        case DplPageId::kOptions: return {"PAGE_OPTIONS", nullptr};
        case DplPageId::kMemoryConfiguration: return {"DLG_MEMCFG", nullptr};
        case DplPageId::kRfidOptions: return {"DLG_RFIDOPTIONS", nullptr};
        case DplPageId::kPrinterOptions: return {"DLG_PRINTEROPTIONS", nullptr};
        case DplPageId::kInstalledFeatures: return {"DLG_INSTALLEDFEATURES", nullptr};
        case DplPageId::kInstalledFeaturesArgox: return {"DLG_INSTALLEDFEATURES_ARGOX", nullptr};
    }
    return {};
}
