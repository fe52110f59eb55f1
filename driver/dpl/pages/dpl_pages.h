// The pages and dialogs that the DplDriver opens.
#pragma once

#include "core/printer/user_interface.h"

enum class DplPageId {
    kStock,
    kOptions,
    kMemoryConfiguration,
    kRfidOptions,
    kPrinterOptions,
    kInstalledFeatures,
    kInstalledFeaturesArgox,
};

PageDefinition GetDplPage(DplPageId id);
