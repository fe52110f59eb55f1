// The settings store as one printer sees it.
#pragma once

#include "core/settings/settings_key.h"

class OPrinterInfo;

// Adds the printer's aliases ("DATA:", "Settings:", ...) and placeholders ("[PRINTER]", ...), and the shadow mode,
// which keeps the settings of another computer's printer in a private copy. Copies are cheap; binding is not.
class PrinterSettingsKey : public SettingsKey {
public:
    PrinterSettingsKey() = default;
    explicit PrinterSettingsKey(const OString& name) { SetPrinter(name); }
    explicit PrinterSettingsKey(const OPrinterInfo& printer) { SetPrinter(printer); }

    void SetPrinter(const OString& name);
    // Spares the spooler calls when the records are at hand.
    void SetPrinter(const OPrinterInfo& printer);

    PrinterSettingsKey WithBasePath(const OString& path) const;
    // A copy that reaches the real nodes even when the printer is shadowed.
    PrinterSettingsKey WithoutShadow() const;

    const OString& GetPrinterName() const { return printerName; }
    const OString& GetShortName() const { return shortName; }
    const OString& GetDriverName() const { return driverName; }
    const OString& GetPortName() const { return portName; }
    const OString& GetServerName() const { return serverName; }
    const OString& GetOemCode() const { return oemCode; }
    bool IsRemote() const { return isRemote; }
    bool IsShadowed() const { return isShadowed; }
    bool IsBidiEnabled() const;

    void ExpandAliases(OString& nodePath) const override;
    UniqueKey OpenNode(const OString& nodePath, bool create) const override;

    // The keys of the nodes that travel to and from the monitor, and the roots that confine an import to such nodes.
    void ListConfigurationAreas(StringArray& areas) const;
    static ImportRoots GetConfigurationRoots();

    // Exchange this printer's registry path of `prefix` ("DATA:") for the prefix itself in section lines, and back.
    void CollapseSectionPrefix(const OString& prefix, StringArray& lines) const;
    void ExpandSectionPrefix(const OString& prefix, StringArray& lines) const;
    // Registry text that any printer can take: exported and collapsed.
    StringArray ExportPortableText(const OString& nodeKey, const OString& prefix) const;
    // Expands and imports such text, with or without its empty lines. Each section replaces its node.
    void ImportPortableText(const StringArray& lines, const OString& prefix, const ImportRoots& roots) const;

private:
    OString GetShadowRoot() const;

    OString printerName;
    OString shortName;
    OString driverName;
    OString portName;
    OString serverName;
    OString oemCode;
    bool isRemote = false;
    bool isShadowed = false;
};
