// Aliases give a printer font a second name; substitutions print a Windows font with a printer font.
#pragma once

#include "core/model/fonts/record_collection.h"

class OFile;
class OutputStream;
class PrinterModel;

struct FontMapping {
    enum class Kind : u16 { kAlias, kSubstitution };

    bool IsAlias() const { return kind == Kind::kAlias; }
    // The key name: an alias's own name, or the full name of the substituted font.
    const OString& GetName() const { return IsAlias() ? sourceName : fullName; }
    u32 ComputeHash(u32 seed) const;

    OString sourceName;  // The alias, or the Windows face.
    OString targetName;  // The printer font.
    Kind kind = Kind::kSubstitution;
    float horizontalRatio = 1;
    float verticalRatio = 1;

    // Aliases only.
    i16 enumerationMethod = 0;  // Not 0: listed as a scalable font.
    float nominalWidth = 1;

    // Substitutions only.
    u16 weight = FW_NORMAL;
    bool italic = false;
    OString fullName;
};

// Both kinds, mixed. They share one name space, in which case does not count.
class FontMappingList : public RecordCollection<FontMapping> {
public:
    FontMapping* FindByKeyName(const OString& name) const;

    void Load(const PrinterModel& model);
    void Save(const PrinterModel& model) const;

    // Each gives the number of blocks. A mapping that is read replaces the listed one of its key name.
    int WriteAliasText(OutputStream& stream) const;
    int WriteSubstitutionText(OutputStream& stream) const;
    int ReadAliasText(OFile& file, const PrinterModel& model);
    int ReadSubstitutionText(OFile& file, const PrinterModel& model);
};
