// One label stock.
#pragma once

#include "core/model/database/flag_words.h"
#include "core/model/media/named_item_list.h"
#include "core/model/size_pair.h"

class SettingsKey;

// As stored and exchanged. Lengths are micrometres; the width and the length are those of the printable area.
struct FormData {
    enum Flag : u32 { kUserForm = 0x1, kModelFamily = 0x2, kEditable = 0x4 };

    i32 width = 0;
    i32 length = 0;
    i32 leftMargin = 0;
    i32 rightMargin = 0;
    i32 topMargin = 0;
    i32 bottomMargin = 0;
    u32 flags = kEditable;

    bool operator==(const FormData&) const = default;
};
static_assert(sizeof(FormData) == 28);

class FormItem : public NamedListNode<FormItem> {
public:
    // The paper id of a stock that is not offered to Windows. A user form has DMPAPER_USER, and stocks follow it.
    static constexpr u16 kNotListed = 0;
    static constexpr wchar_t kEntryLabel[] = L"Form ";

    const FormData& GetData() const { return data; }
    FormData& GetData() { return data; }
    void SetData(const FormData& formData) { data = formData; }
    u16 GetPaperId() const { return paperId; }
    void SetPaperId(u16 id) { paperId = id; }
    bool IsListed() const { return paperId != kNotListed; }

    // The form that follows the custom size of a DEVMODE.
    bool IsUserForm() const { return data.flags & FormData::kUserForm; }
    // Stored for the printers of one manufacturer, not for all.
    bool IsModelFamily() const { return data.flags & FormData::kModelFamily; }
    void SetModelFamily(bool on) { SetFlag(FormData::kModelFamily, on); }
    bool IsEditable() const { return data.flags & FormData::kEditable; }
    void SetEditable(bool on) { SetFlag(FormData::kEditable, on); }
    bool CanEdit() const { return IsUserForm() || IsEditable(); }

    // With the margins, in micrometres.
    SizePair GetPaperSize() const;
    // The same in tenths of a millimetre, rounded.
    POINT GetRoundedPaperSize() const;
    u32 GetHash(u32 seed) const;
    void MakeDefaultUserForm();

    [[nodiscard]] bool Read(const SettingsKey& store, const OString& prefix);
    [[nodiscard]] bool Write(const SettingsKey& store, const OString& prefix) const;
    static void DeleteEntry(const SettingsKey& store, const OString& prefix);
    // The prefix of the values of stored form `number`.
    static OString MakeKey(u32 number);

private:
    void SetFlag(FormData::Flag flag, bool on) { data.flags = WithFlag(data.flags, flag, on); }

    FormData data;
    u16 paperId = kNotListed;
};
