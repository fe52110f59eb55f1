#pragma once

#include <list>

#include "core/settings/printer_settings_key.h"
#include "host/stand_ins/import_patch.h"

// Fails the test when this program changes the registry outside the nodes that have been allowed. It asks the system
// which key a handle stands for, so it does not share a mistake of the store in reading a path. One at a time.
class RegistryWatch : NonCopyable {
public:
    struct Area {
        std::wstring path;
        bool isAllowed;
    };
    using Areas = std::vector<Area>;

    // Creates the node. Of the areas that hold a key, the last one decides.
    static Area MakeArea(const PrinterSettingsKey& store, OString node, bool isAllowed);

    explicit RegistryWatch(Areas watchedAreas);

private:
    struct Calls;
    void Check(HKEY key, const char* change) const;

    static inline const RegistryWatch* current = nullptr;
    Areas areas;
    std::list<ImportPatch> patches;
};
