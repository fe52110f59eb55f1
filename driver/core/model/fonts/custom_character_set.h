// Encoding tables that the user has built and named.
#pragma once

#include "core/model/fonts/font_values.h"
#include "core/model/fonts/record_collection.h"

class PrinterModel;
class SettingsKey;

struct CustomCharacterSet {
    CustomCharacterSet() = default;
    CustomCharacterSet(OString setName, u16 codePage, WordArray table)
        : name(std::move(setName)), sourceCodePage(codePage), encodingTable(std::move(table)) {}

    const OString& GetName() const { return name; }
    u32 ComputeHash(u32 seed) const;
    // The values of the node at the key's base path.
    void Read(const SettingsKey& key);
    void Write(const SettingsKey& key) const;

    OString name;
    u16 sourceCodePage = static_cast<u16>(GetACP());
    WordArray encodingTable;
};

class CustomCharacterSetList : public HashedCollection<CustomCharacterSet> {
public:
    // Empty when no set has that name.
    WordArray GetEncodingTable(const OString& name) const;

    void Load(const PrinterModel& model);
    // Writes nothing unless the list has changed.
    void Save(const PrinterModel& model);
};
