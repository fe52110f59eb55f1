#pragma once

#include "core/library/handles.h"

// In the system directory.
constexpr char kManifestFile[] = "Tarnwick.Drivers.manifest";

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
