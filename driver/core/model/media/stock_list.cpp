/*
 * Keeps the user form and the stocks of a printer in one list, and gives them the paper ids by
 * which a DEVMODE refers to them. Items come from the printer's options, a shared node, a family
 * node or a file, and are appended in that order of arrival; Normalize then settles duplicates,
 * sorts and numbers. Lookups by name or id rely on those ids, so Normalize has to follow each
 * change of the list. The model has to be bound before the user form is built or anything is
 * loaded. A hash taken after loading or saving tells Save whether there is work.
 */
#include "core/model/media/stock_list.h"

#include "core/library/base64.h"
#include "core/library/byte_reader.h"
#include "core/model/devmode/devmode_layout.h"
#include "core/model/media/numbered_entries.h"
#include "core/model/model_blocks.h"
#include "core/model/stored_lists_guard.h"
#include "core/settings/printer_settings_key.h"
#include "core/settings/setting_keys.h"

namespace {

constexpr wchar_t kUserFormPrefix[] = L"Settings:User Form:: ";
constexpr char kBlockTag[] = "stock";

struct LegacyFileHeader {
    static constexpr char kMagic[4] = {'T', 'F', 'M', '1'};

    char magic[4];
    u32 recordSize;  // A FormData, and the name in the rest.
};

BatchKey GetSharedStore(const PrinterModel& model) { return {model.GetSettingsKey(), kStockNode}; }

BatchKey GetFamilyStore(const PrinterModel& model) {
    return {model.GetSettingsKey(), OString(kStockNode) + model.GetOemCode()};
}

// Stored DEVMODEs rely on the paper ids that follow from this order: by unsigned ANSI bytes.
bool SortsBefore(const FormItem& a, const FormItem& b) {
    const auto sortKey = [](const FormItem& item) {
        // False sorts before true, which puts user forms first. The wide text separates names that
        // have the same ANSI form.
        return std::tuple(!item.IsUserForm(), item.GetName().GetNarrowView(), item.GetName().GetWideView());
    };
    return sortKey(a) < sortKey(b);
}

// What is left to print on of a DEVMODE's paper dimension, in micrometres.
i32 GetPrintableExtent(short paperUnits, Length minimum, Length maximum, i64 margins) {
    // The limits apply to the whole paper, so the clamp comes before the margins are taken off. A
    // width of 1000 units is 100000 micrometres; with margins of 1000 on each side, 98000 remain.
    const i32 paper = Clamp(paperUnits * kMicrometresPerPaperUnit, minimum.GetMicrometres(), maximum.GetMicrometres());
    return SaturateToInt(paper - margins);
}

// A stock without a name would be saved but never loaded, so the paper ids of the list would not be the stored ones.
bool HasName(const FormItem& item) { return !item.GetName().IsEmpty(); }

// Null for a block without data or without a name.
std::unique_ptr<FormItem> ParseBlock(const TaggedBlock& block) {
    auto item = std::make_unique<FormItem>();
    bool isProtected = false;
    bool hasData = false;
    for (const TaggedField& field : block.GetFields()) {
        if (field.key == "Name") {
            item->SetName(field.value);
        } else if (field.key == "Protected") {
            isProtected = field.AsBool();
        } else if (field.key == "Data") {
            ByteBuffer data;
            // With several "Data" fields the last one decides whether the block has data.
            hasData = DecodeBlobText(field.value, data) && ByteReader(data).Read(item->GetData());
            // A later "Protected" has no effect; existing files are read this way.
            item->SetEditable(!isProtected);
        }
    }
    return hasData && HasName(*item) ? std::move(item) : nullptr;
}

// Null for a record that is too short.
std::unique_ptr<FormItem> ParseLegacyRecord(ByteReader record) {
    // The fixed 28 bytes of FormData come first, and the name takes up the rest of the record.
    auto item = std::make_unique<FormItem>();
    if (!record.Read(item->GetData())) return nullptr;
    item->SetName(record.ReadNarrowText());
    // These two flags are set here whatever the record says, so an imported stock is shared by all
    // printers and can be edited.
    item->SetModelFamily(false);
    item->SetEditable(true);
    return item;
}

}  // namespace

void StockList::Reset(const PrinterModel* printerModel) {
    model = printerModel;
    DeleteAll();
    AppendDefaultUserForm();
}

void StockList::AppendDefaultUserForm() {
    FormItem* userForm = Append(std::make_unique<FormItem>());
    userForm->MakeDefaultUserForm();
    FormData& data = userForm->GetData();
    // Overwrites what MakeDefaultUserForm has set, so the model's own sizes have to come after it.
    data.width = model->GetDefaultStockWidth().GetMicrometres();
    data.length = model->GetDefaultStockLength().GetMicrometres();
    data.leftMargin = data.rightMargin = model->GetSideMargin().GetMicrometres();
}

void StockList::AppendStoredUserForm() {
    auto userForm = std::make_unique<FormItem>();
    // Appended behind the default form, so that of two with one name Normalize keeps the stored
    // one.
    if (userForm->Read(BatchKey(model->GetSettingsKey()), kUserFormPrefix)) Append(std::move(userForm));
}

void StockList::Load(const PrinterModel* printerModel) {
    const StoredListsGuard guard;
    // Has to come first, as the steps below take the settings key from the bound model.
    Reset(printerModel);
    AppendStoredUserForm();
    LoadEntries(GetSharedStore(*model), *this);
    // Family stocks come after the shared ones and so replace an editable shared stock of the same
    // name, but not a protected one.
    LoadEntries(GetFamilyStore(*model), *this);
    Normalize();
    MarkStored();
}

void StockList::ReloadUserForm() {
    // Has to be asked before the user form is touched, or the exchange itself would look like an
    // unsaved change.
    const bool wasChanged = IsChanged();
    while (FormItem* userForm = FindByPaperId(DMPAPER_USER)) Remove(userForm);
    AppendDefaultUserForm();
    AppendStoredUserForm();
    Normalize();
    // With stock changes still unsaved the old hash stays, so that Save still finds them.
    if (!wasChanged) MarkStored();
}

bool StockList::Save(const PrinterModel* printerModel) {
    if (!IsChanged()) return false;
    // The two tests exclude each other and both leave out the user form, so no item is stored
    // twice.
    const auto isShared = [](const FormItem& item) { return !item.IsUserForm() && !item.IsModelFamily(); };
    const auto isOfFamily = [](const FormItem& item) { return !item.IsUserForm() && item.IsModelFamily(); };
    const FormItem* userForm = FindIf([](const FormItem& item) { return item.IsUserForm(); });

    const StoredListsGuard guard;
    // A user may have the right to write one of the three nodes and not another, so each is tried.
    bool isStored = !userForm || userForm->Write(printerModel->GetSettingsKey(), kUserFormPrefix);
    // Unlike &&, this operator evaluates its right side even after a failure.
    isStored &= SaveEntries(GetSharedStore(*printerModel), *this, isShared);
    isStored &= SaveEntries(GetFamilyStore(*printerModel), *this, isOfFamily);
    // If even one node failed, the list still counts as changed, and the next Save writes all
    // three again.
    if (isStored) MarkStored();
    return isStored;
}

void StockList::Normalize() {
    // No stock ever replaces a user form, so that the list always has one.
    RemoveDuplicates([](const FormItem& later, const FormItem& earlier) {
        // A later stock replaces an editable one of its name. A protected stock stays, even
        // against a later protected one.
        return later.IsUserForm() || (earlier.IsEditable() && !earlier.IsUserForm());
    });
    Sort(SortsBefore);

    // DMPAPER_USER is 256, so the first stock that fits gets 257. Of three stocks of which the
    // second is too wide, the ids are 257, 0 and 258: an unlisted stock uses up no number.
    u16 lastId = DMPAPER_USER;
    for (FormItem& item : *this) {
        if (item.IsUserForm()) {
            item.SetPaperId(DMPAPER_USER);
        } else {
            // dmPaperSize is a signed word.
            item.SetPaperId(FitsModel(item) && lastId < INT16_MAX ? ++lastId : FormItem::kNotListed);
        }
    }
}

bool StockList::FitsModel(const FormItem& item) const {
    const SizePair size = item.GetPaperSize();
    // Without a model there are no limits, and every stock fits. The size compared includes the
    // margins.
    return !model || (size.first <= model->GetMaximumStockWidth().GetMicrometres() &&
                      size.second <= model->GetMaximumStockLength().GetMicrometres());
}

FormItem* StockList::GetNextListed(const FormItem* item) const {
    // Null starts the walk at the head; passing each result back in visits the listed items in
    // order.
    FormItem* next = item ? item->GetNext() : GetHead();
    while (next && !next->IsListed()) next = next->GetNext();
    return next;
}

FormItem* StockList::FindByName(const OString& name) const {
    // A stock that is too large for the model stays in the list but is not found here.
    return FindIf([&](const FormItem& item) { return item.IsListed() && item.GetName() == name; });
}

FormItem* StockList::FindByPaperId(u16 paperId) const {
    return FindIf([&](const FormItem& item) { return item.IsListed() && item.GetPaperId() == paperId; });
}

FormItem* StockList::FindForDevMode(const DEVMODEW* devMode) const {
    const DEVMODEW values = ReadPublicPart(devMode);
    FormItem* item = nullptr;
    // A paper size goes before a form name: when its flag is set, the name is not looked at, even
    // if no stock has that id. Standard sizes such as DMPAPER_A4, which is 9, lie below
    // DMPAPER_USER and so end at the user form.
    if (values.dmFields & DM_PAPERSIZE) {
        if (values.dmPaperSize > DMPAPER_USER) item = FindByPaperId(values.dmPaperSize);
    } else if (values.dmFields & DM_FORMNAME) {
        item = FindByName(OString::FromField(values.dmFormName));
    }
    return item ? item : FindByPaperId(DMPAPER_USER);
}

FormItem* StockList::ResolveDevModeForm(const DEVMODEW* devMode) {
    FormItem* item = FindForDevMode(devMode);
    if (!item || item->GetPaperId() != DMPAPER_USER || !model) return item;

    const DEVMODEW values = ReadPublicPart(devMode);
    // This is the list's own user form, so the new size stays in it after the call.
    FormData& data = item->GetData();
    // Zero means that the DEVMODE gives no width, and the form keeps the one it has. The length is
    // treated likewise, on its own.
    if (values.dmPaperWidth != 0) {
        data.width = GetPrintableExtent(values.dmPaperWidth, model->GetMinimumStockWidth(),
                                        model->GetMaximumStockWidth(), i64{data.leftMargin} + data.rightMargin);
    }
    if (values.dmPaperLength != 0) {
        data.length = GetPrintableExtent(values.dmPaperLength, model->GetMinimumStockLength(),
                                         model->GetMaximumStockLength(), i64{data.topMargin} + data.bottomMargin);
    }
    return item;
}

int StockList::WriteText(OutputStream& out) const {
    int written = 0;
    for (const FormItem& item : *this) {
        // The user form belongs to the printer's options and does not travel with the stocks.
        if (item.IsUserForm()) continue;
        TaggedBlockWriter block(out, kBlockTag);
        block.Write("Name", item.GetName());
        block.WriteBlob("Data", AsBytes(item.GetData()));
        ++written;
    }
    return written;
}

int StockList::ReadText(OFile& file, const PrinterModel* printerModel) {
    // Bound before reading, as Normalize measures the stocks against this model.
    model = printerModel;
    int read = 0;
    for (const TaggedBlock& block : ReadModelBlocks(file, kBlockTag, *model)) {
        if (Append(ParseBlock(block))) ++read;
    }
    // May delete some of the stocks just counted, when their names were already taken.
    Normalize();
    return read;
}

int StockList::ReadLegacyFile(OFile& file) {
    ByteBuffer content;
    file.Seek(0);
    if (!file.ReadRest(content)) return 0;
    ByteReader reader(content);
    const std::optional header = reader.Read<LegacyFileHeader>();
    if (!header || !std::ranges::equal(header->magic, LegacyFileHeader::kMagic)) return 0;

    int read = 0;
    // The file sets the record size, so records may hold more name bytes than FormData needs. The
    // loop ends when no whole record is left.
    while (const std::optional<Bytes> record = reader.ReadBytes(header->recordSize)) {
        auto item = ParseLegacyRecord(ByteReader(*record));
        // Also what ends the loop for a record size of 0, where the reader would never advance.
        if (!item) break;
        if (!HasName(*item)) continue;
        Append(std::move(item));
        ++read;
    }
    Normalize();
    return read;
}
