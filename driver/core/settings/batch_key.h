// The settings store for a run of reads or writes.
#pragma once

#include "core/settings/settings_key.h"

// Reaches the same values as another key, which must outlive it, but keeps the node of the last value open. Opening and
// closing a node cost twice as much as reading a value. For local use only: it does not notice when its node is
// deleted.
class BatchKey : public SettingsKey {
public:
    explicit BatchKey(const SettingsKey& key) : SettingsKey(key.basePath), store(key) {}
    BatchKey(const SettingsKey& key, const OString& base) : SettingsKey(base), store(key) {}
    explicit BatchKey(const SettingsKey&&) = delete;
    BatchKey(const SettingsKey&&, const OString&) = delete;

    void ExpandAliases(OString& nodePath) const override { store.ExpandAliases(nodePath); }
    UniqueKey OpenNode(const OString& nodePath, bool create) const override { return store.OpenNode(nodePath, create); }

private:
    NodeHandle AccessNode(const OString& nodePath, bool create) const override;

    const SettingsKey& store;
    mutable OString heldPath;
    mutable UniqueKey held;
};
