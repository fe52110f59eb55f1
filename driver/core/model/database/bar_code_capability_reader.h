#pragma once

#include "core/model/database/bar_code_capability.h"
#include "core/model/database/flag_words.h"

class PropertySet;

// Reads what a model's bar-code section says about each symbology. Its keys are the symbology's name, and that name
// with "." and an option. Unlike elsewhere in the model data, the case of listed words counts.
class BarCodeCapabilityReader {
public:
    // The section is selected already.
    BarCodeCapabilityReader(PropertySet& barCodeSection, const OString& prefix)
        : section(barCodeSection), fontsPrefix(prefix) {}

    BarCodeCapability FillEntry(Symbology symbology);

private:
    OString MakeKey(const char* option) const { return name + '.' + option; }
    // Each gives the flags that the option sets.
    u32 If(const char* option, u32 flag);
    u32 Unless(const char* option, u32 flag) { return If(option, flag) ^ flag; }
    u32 Listed(const char* option, FlagWords words);
    u32 UnlessAutoSize(u32 flag);

    bool ReadCommon();
    u32 ReadRatios();
    void ReadHumanReadable();
    void ReadHumanReadableFont();
    u32 ReadFamilyOptions();
    u32 ReadFamilyHumanReadableFlags();
    void ReadSupplemental();

    u32 ReadCode39();
    u32 ReadCode128();
    u32 ReadCodabar();
    u32 ReadUpcEan();
    u32 ReadPdf417();
    u32 ReadDataMatrix();
    u32 ReadMaxiCode();
    u32 ReadQrCode();
    u32 ReadMicroQrCode();
    u32 ReadCodablock();
    u32 ReadAztec();
    u32 ReadRss();
    u32 ReadComposite();
    u32 ReadPlanet();
    u32 ReadTelepen();

    PropertySet& section;
    const OString fontsPrefix;
    // The symbology being read.
    Symbology id{};
    OString name;
    BarCodeCapability entry{};
};
