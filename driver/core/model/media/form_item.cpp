/*
 * Holds a paper form as a name and a block of measurements, and stores it as two values that share
 * a prefix. The paper size is worked out from the printable area and the margins whenever it is
 * asked for.
 */
#include "core/model/media/form_item.h"

#include "core/library/numbers.h"
#include "core/library/platform.h"
#include "core/model/devmode/devmode_layout.h"
#include "core/model/media/numbered_entries.h"

namespace {

constexpr wchar_t kNameValue[] = L"Name";
constexpr wchar_t kDataValue[] = L"Data";

LONG RoundToPaperUnits(i32 micrometres) {
    // Adding half a unit first rounds a size to the nearest unit. The sum is 64 bits wide, so a
    // saturated size cannot overflow.
    return static_cast<LONG>((i64{micrometres} + kMicrometresPerPaperUnit / 2) / kMicrometresPerPaperUnit);
}

}  // namespace

SizePair FormItem::GetPaperSize() const {
    // Widened before adding, so large margins end at the limit of int instead of wrapping.
    return {SaturateToInt(i64{data.width} + data.leftMargin + data.rightMargin),
            SaturateToInt(i64{data.length} + data.topMargin + data.bottomMargin)};
}

POINT FormItem::GetRoundedPaperSize() const {
    const SizePair size = GetPaperSize();
    return {RoundToPaperUnits(size.first), RoundToPaperUnits(size.second)};
}

u32 FormItem::GetHash(u32 seed) const { return CRC32(AsBytes(data), NamedListNode::GetHash(seed)); }

void FormItem::MakeDefaultUserForm() {
    SetName(IsNtPlatform() ? L"USER" : L"User Defined");
    data.flags = FormData::kUserForm;
    paperId = DMPAPER_USER;
}

bool FormItem::Read(const SettingsKey& store, const OString& prefix) {
    // Both values are read before the item is touched, so a failed read leaves it unchanged.
    const OString storedName = store.GetString(prefix + kNameValue);
    if (storedName.IsEmpty()) return false;
    const std::optional<FormData> storedData = store.GetRecord<FormData>(prefix + kDataValue);
    if (!storedData) return false;
    SetName(storedName);
    data = *storedData;
    return true;
}

bool FormItem::Write(const SettingsKey& store, const OString& prefix) const {
    return store.SetString(prefix + kNameValue, GetName()) && store.SetBinary(prefix + kDataValue, AsBytes(data));
}

void FormItem::DeleteEntry(const SettingsKey& store, const OString& prefix) {
    for (const wchar_t* value : {kNameValue, kDataValue}) store.Delete(prefix + value, false);
}

OString FormItem::MakeKey(u32 number) { return MakeEntryPrefix(kEntryLabel, number); }
