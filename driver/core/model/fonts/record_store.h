// How the font lists lie in the printer's settings: a node for the list, and in it a node for each record.
#pragma once

#include "core/model/fonts/record_collection.h"
#include "core/model/stored_lists_guard.h"
#include "core/settings/batch_key.h"
#include "core/settings/printer_settings_key.h"

class PrinterModel;

struct RecordNode {
    OString name;
    PrinterSettingsKey key;  // Its base path is the node.
};

// Whether the registry takes the two for one name.
bool IsSameNodeName(const OString& a, const OString& b);

// The nodes of a list, sorted by name.
Array<RecordNode> ListRecordNodes(const PrinterModel& model, const OString& listKey);

// Empties a list's node and gives the node to write for each name. That is the name itself, unless the registry cannot
// hold it or could not tell it from another one.
Array<RecordNode> RenewRecordNodes(const PrinterModel& model, const OString& listKey, const StringArray& names);

// For collections whose records read and write their own values, the name among them.
template <typename T>
void LoadRecords(RecordCollection<T>& records, const PrinterModel& model, const OString& listKey) {
    const StoredListsGuard guard;
    records.DeleteAll();
    for (const RecordNode& node : ListRecordNodes(model, listKey)) records.Add(T())->Read(BatchKey(node.key));
}

template <typename T>
void SaveRecords(const RecordCollection<T>& records, const PrinterModel& model, const OString& listKey) {
    const StoredListsGuard guard;
    StringArray names;
    for (const auto& record : records) names.Add(record->GetName());
    const Array<RecordNode> nodes = RenewRecordNodes(model, listKey, names);
    for (int i = 0; i < records.GetSize(); ++i) records[i]->Write(BatchKey(nodes[i].key));
}

// Always gives a full table, of zeros where the value is short or missing.
WordArray ReadEncodingTable(const SettingsKey& key, const OString& valueName);
void WriteEncodingTable(const SettingsKey& key, const OString& valueName, const WordArray& table);
