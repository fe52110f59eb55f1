/*
 * Turns a list of records into nodes of the printer's settings and back. Loading asks
 * ListRecordNodes for whatever nodes exist. Saving asks RenewRecordNodes, which first empties the
 * list's node and then picks a node name for each record, so a node's name may differ from the
 * name of the record in it.
 */
#include "core/model/fonts/record_store.h"

#include "core/model/fonts/font_values.h"
#include "core/model/printer_model.h"

namespace {

constexpr size_t kMaxNodeNameLength = 255;
constexpr int kStandInStemLength = 64;

bool CanNameNode(const OString& name) {
    const std::wstring_view text = name.GetWideView();
    return !text.empty() && text.size() <= kMaxNodeNameLength && text.find('\\') == text.npos;
}

// The registry ignores the case of all letters, not only of ASCII ones.
std::wstring FoldNodeName(const OString& name) {
    std::wstring folded(name.GetWideView());
    CharUpperBuffW(folded.data(), static_cast<DWORD>(folded.size()));
    return folded;
}

StringArray ChooseNodeNames(StringArray names) {
    // All ordinary names are placed first, so that no stand-in takes the node of one.
    std::unordered_map<std::wstring, OString> owners;
    for (const OString& name : names) {
        if (CanNameNode(name)) owners.try_emplace(FoldNodeName(name), name);
    }

    int number = 0;
    for (OString& name : names) {
        if (CanNameNode(name) && owners[FoldNodeName(name)] == name) continue;
        OString stem = name.Left(kStandInStemLength);
        stem.Replace("\\", "_");
        do {
            name = stem + '~' + OString::FromInt(++number);
        } while (!owners.try_emplace(FoldNodeName(name), name).second);
    }
    return names;
}

Array<RecordNode> MakeNodes(const PrinterSettingsKey& key, const OString& listKey, const StringArray& nodeNames) {
    Array<RecordNode> nodes;
    for (const OString& name : nodeNames) {
        OString escaped = EscapeKeyName(name);
        escaped.Replace("[", "%5B");  // Or "[PORT]" in a name would be taken for the placeholder.
        nodes.Add({name, key.WithBasePath(JoinKey(listKey, escaped))});
    }
    return nodes;
}

}  // namespace

bool IsSameNodeName(const OString& a, const OString& b) { return FoldNodeName(a) == FoldNodeName(b); }

Array<RecordNode> ListRecordNodes(const PrinterModel& model, const OString& listKey) {
    StringArray names;
    model.GetSettingsKey().EnumNodes(listKey, names);
    return MakeNodes(model.GetSettingsKey(), listKey, names);
}

Array<RecordNode> RenewRecordNodes(const PrinterModel& model, const OString& listKey, const StringArray& names) {
    // Without this, nodes of records that have left the list would come back at the next load.
    model.GetSettingsKey().DeleteMatching(JoinKey(listKey, "*"));
    return MakeNodes(model.GetSettingsKey(), listKey, ChooseNodeNames(names));
}

WordArray ReadEncodingTable(const SettingsKey& key, const OString& valueName) {
    ByteBuffer stored;
    return EncodingTableFromBytes(key.GetBinary(valueName, stored) ? Bytes(stored) : Bytes());
}

void WriteEncodingTable(const SettingsKey& key, const OString& valueName, const WordArray& table) {
    key.SetBinary(valueName, AsBytes(ToFullEncodingTable(table)));
}
