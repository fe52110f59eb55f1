#include "core/settings/batch_key.h"

SettingsKey::NodeHandle BatchKey::AccessNode(const OString& nodePath, bool create) const {
    if (!held || nodePath != heldPath) {
        held = OpenNode(nodePath, create);
        heldPath = nodePath;
    }
    return {held.Get()};
}
