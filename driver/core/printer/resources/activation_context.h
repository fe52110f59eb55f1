#pragma once

#include "core/library/handles.h"

// Gives property pages the visual styles of the driver's manifest, where Windows and the manifest are there for it.
class ActivationContext : NonCopyable {
public:
    ActivationContext();
    ~ActivationContext();

    // Null on failure.
    [[nodiscard]] HPROPSHEETPAGE CreatePropertySheetPage(const PROPSHEETPAGEW& record) const;

private:
    HANDLE context = nullptr;
};
