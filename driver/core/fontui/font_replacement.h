// The question that keeps two fonts of one name out of a list.
#pragma once

#include "core/model/fonts/record_store.h"

class UPage;

// Asks whether the listed font of that name is to be replaced.
[[nodiscard]] bool ConfirmReplacement(const UPage& page, const OString& name);

// Deletes the fonts that `isRival` picks and that the store could not tell from `name`, if the user agrees. False when
// they stay.
template <typename Font, typename Predicate>
[[nodiscard]] bool MakeRoomForName(const UPage& page, RecordCollection<Font>& fonts, const OString& name,
                                   Predicate isRival) {
    const auto isInTheWay = [&](const auto& font) { return isRival(*font) && IsSameNodeName(font->GetName(), name); };
    if (std::ranges::none_of(fonts, isInTheWay)) return true;
    if (!ConfirmReplacement(page, name)) return false;
    fonts.RemoveIf(isInTheWay);
    return true;
}
