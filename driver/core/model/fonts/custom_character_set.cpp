/*
 * Stores the user's named encoding tables in the settings and looks them up by name. The list is
 * loaded for a model, and a later save writes it only if it has changed since it was last marked
 * as stored.
 */
#include "core/model/fonts/custom_character_set.h"

#include "core/library/checksum.h"
#include "core/model/fonts/record_store.h"

namespace {

constexpr char kListKey[] = "DATA:Custom Character Sets";

}  // namespace

// Covers all three stored values, each step continuing from the hash before it.
u32 CustomCharacterSet::ComputeHash(u32 seed) const {
    Crc32Accumulator hash(seed);
    hash.AddString(name);
    hash.AddWord(sourceCodePage);
    return HashEncodingTable(encodingTable, hash.GetValue());
}

void CustomCharacterSet::Read(const SettingsKey& key) {
    name = key.GetString("Name");
    sourceCodePage = key.GetWord("Source Code Page", 0);
    encodingTable = ReadEncodingTable(key, "Encoding Table");
}

void CustomCharacterSet::Write(const SettingsKey& key) const {
    key.SetString("Name", name);
    key.SetWord("Source Code Page", sourceCodePage);
    WriteEncodingTable(key, "Encoding Table", encodingTable);
}

WordArray CustomCharacterSetList::GetEncodingTable(const OString& name) const {
    const int index = FindByName(name);
    return index < 0 ? WordArray() : (*this)[index]->encodingTable;
}

void CustomCharacterSetList::Load(const PrinterModel& model) {
    LoadRecords(*this, model, kListKey);
    // Makes the loaded state the one that Save compares with.
    MarkStored();
}

void CustomCharacterSetList::Save(const PrinterModel& model) {
    if (!IsChanged()) return;
    SaveRecords(*this, model, kListKey);
    MarkStored();
}
