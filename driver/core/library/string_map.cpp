/*
 * Hashes the keys that StringMap sorts by, and reads ValueMap entries as text or number.
 */
#include "core/library/string_map.h"

#include "core/library/checksum.h"

u32 HashKey(const OString& key) {
    const std::string_view text = key.GetNarrowView();
    // The 1 adds the terminator, so "ab" hashes three bytes.
    return CRC32(text.data(), static_cast<u32>(text.size() + 1));
}

OString ValueMap::GetString(const OString& key, const OString& fallback) const {
    const OString* text = Lookup(key);
    return text ? *text : fallback;
}

int ValueMap::GetInt(const OString& key, int fallback) const {
    // A missing key arrives here as an empty text.
    const OString text = GetString(key);
    return text.IsEmpty() ? fallback : text.ToInt();
}
