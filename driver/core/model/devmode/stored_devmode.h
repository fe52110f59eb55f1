#pragma once

#include "core/model/devmode/devmode_layout.h"
#include "core/settings/settings_key.h"

// The bytes of a stored DEVMODEW or DEVMODEA; none when the value is absent or holds less than it claims.
template <typename DevMode>
ByteBuffer ReadStoredDevMode(const SettingsKey& store, const OString& key) {
    ByteBuffer stored;
    if (!store.GetBinary(key, stored) || !AsWholeDevMode<DevMode>(stored)) stored.Clear();
    return stored;
}
