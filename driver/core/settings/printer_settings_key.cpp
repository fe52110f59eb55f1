#include "core/settings/printer_settings_key.h"

#include "core/library/platform.h"
#include "core/settings/printer_info.h"
#include "core/settings/setting_keys.h"

namespace {

constexpr KeyAlias kAliases[] = {
    {L"STOCK:", L"LOCAL:Paper Sizes"},
    {L"SETTINGS:", L"DATA:Settings"},
    {L"CACHE:", L"DATA:Cache"},
    {L"FONTS:", L"DATA:Downloaded Fonts"},
    {L"PRESETS:", L"DATA:Presets"},
    {L"DEBUG:", L"DATA:Development"},
    {L"USERSETTINGS:", L"USER:Printers/[PRINTER]/Settings"},
    {L"DATA:", L"PRINT:Printers/[PRINTER]/PrinterDriverData"},
    {L"MODEL:", L"PRINT:Printers/[PRINTER]/PrinterDriverData/Model"},
    {L"MONITOR:", L"PRINT:Monitors/Tarnwick Network Monitor"},
    {L"NETWORK:", L"LOCAL:Network/@[SERVER]"},
};

// Each has a node below the shadow root, named after its alias.
struct ShadowedArea {
    const wchar_t* nodePath;
    const wchar_t* shadowNode;
};
constexpr ShadowedArea kShadowedAreas[] = {
    {kPrintNodePath, L"PRINT%3A"},
    {kLocalNodePath, L"LOCAL%3A"},
    {kUserNodePath, L"USER%3A"},
};

// Any other value of the switch means never.
enum ShadowSwitch : u8 { kShadowWhenRemote = 0, kShadowAlways = 2 };

const wchar_t* GetDriverInfoPath() {
    if (!IsNtPlatform()) return L"PRINT:Environments/Windows 4.0/Drivers/[MODEL]";
    return IsVersion3Directory() ? L"PRINT:Environments/Windows NT x86/Drivers/Version-3/[MODEL]"
                                 : L"PRINT:Environments/Windows NT x86/Drivers/Version-2/[MODEL]";
}

void ReplaceSectionPrefix(const OString& from, const OString& to, StringArray& lines) {
    if (from.IsEmpty()) return;
    for (OString& line : lines) {
        if (!line.StartsWith(L"[")) continue;
        // Behind "[", or behind the "[-" of a deletion.
        for (const int position : {1, 2}) {
            if (line.Mid(position).StartsWithNoCase(from)) {
                line = line.Left(position) + to + line.Mid(position + from.GetLength());
                break;
            }
        }
    }
}

}  // namespace

void PrinterSettingsKey::SetPrinter(const OString& name) { SetPrinter(OPrinterInfo(name)); }

void PrinterSettingsKey::SetPrinter(const OPrinterInfo& printer) {
    printerName = printer.GetName();
    shortName = printer.GetShortName();
    driverName = printer.GetDriverName();
    portName = printer.GetPortName();
    serverName = printer.GetServerName();
    oemCode = printer.GetManufacturerCode();
    isRemote = printer.IsRemote();

    isShadowed = false;  // The switch itself is never redirected.
    const u8 shadowSwitch = GetByte(L"LOCAL:Printers/[PRINTER]/Shadow", kShadowWhenRemote);
    isShadowed = shadowSwitch == kShadowAlways || (shadowSwitch == kShadowWhenRemote && isRemote);
}

PrinterSettingsKey PrinterSettingsKey::WithBasePath(const OString& path) const {
    PrinterSettingsKey copy = *this;
    copy.basePath = path;
    return copy;
}

PrinterSettingsKey PrinterSettingsKey::WithoutShadow() const {
    PrinterSettingsKey copy = *this;
    copy.isShadowed = false;
    return copy;
}

bool PrinterSettingsKey::IsBidiEnabled() const {
    return GetDword(L"PRINT:Printers/[PRINTER]/Attributes", 0) & PRINTER_ATTRIBUTE_ENABLE_BIDI;
}

void PrinterSettingsKey::ExpandAliases(OString& nodePath) const {
    if (nodePath.Find(L':') < 0) return;
    const KeyAlias driverInfo[] = {{L"DRIVER_INFO:", GetDriverInfoPath()}};
    ReplaceKeyRoots(nodePath, driverInfo);
    ReplaceKeyRoots(nodePath, kAliases);

    const std::pair<const wchar_t*, OString> placeholders[] = {
        {L"[PRINTER]", EscapeKeyName(shortName)},
        {L"[MODEL]", EscapeKeyName(driverName)},
        {L"[PORT]", EscapeKeyName(portName)},
        {L"[SERVER]", EscapeKeyName(serverName)},
        {L"[OEM]", oemCode},
    };
    for (const auto& [placeholder, value] : placeholders) {
        if (nodePath.GetWideView().find(placeholder) == std::wstring_view::npos) continue;
        if (printerName.IsEmpty()) {
            // Without a printer the path would name a node of the spooler's or of all printers. This one names none.
            nodePath = OString();
            return;
        }
        ReplaceKeyRoot(nodePath, placeholder, value);
    }
    SettingsKey::ExpandAliases(nodePath);
}

OString PrinterSettingsKey::GetShadowRoot() const {
    const bool perUser = !IsNtPlatform() || IsVersion3Directory();
    const OString root = OString(perUser ? kUserNodePath : kLocalNodePath) + L'/';
    return isRemote ? root + L'@' + EscapeKeyName(serverName) + L'/' : root;
}

UniqueKey PrinterSettingsKey::OpenNode(const OString& nodePath, bool create) const {
    if (isShadowed) {
        for (const ShadowedArea& area : kShadowedAreas) {
            if (const OString prefix = area.nodePath; nodePath.StartsWithNoCase(prefix)) {
                return SettingsKey::OpenNode(GetShadowRoot() + area.shadowNode + nodePath.Mid(prefix.GetLength()),
                                             create);
            }
        }
    }
    return SettingsKey::OpenNode(nodePath, create);
}

ImportRoots PrinterSettingsKey::GetConfigurationRoots() {
    return {{L"DATA:"}, {L"LOCAL:", {L"X16", L"XPML", L"Network"}}};
}

void PrinterSettingsKey::ListConfigurationAreas(StringArray& areas) const {
    areas.RemoveAll();
    for (const ImportRoot& root : GetConfigurationRoots()) {
        StringArray names;
        EnumNodes(root.key, names);
        for (const OString& name : names) {
            if (!root.excludedSubNodes.Contains(name)) areas.Add(root.key + EscapeKeyName(name));
        }
    }
}

void PrinterSettingsKey::CollapseSectionPrefix(const OString& prefix, StringArray& lines) const {
    ReplaceSectionPrefix(GetRegistryPath(prefix), prefix, lines);
}

void PrinterSettingsKey::ExpandSectionPrefix(const OString& prefix, StringArray& lines) const {
    ReplaceSectionPrefix(prefix, GetRegistryPath(prefix), lines);
}

StringArray PrinterSettingsKey::ExportPortableText(const OString& nodeKey, const OString& prefix) const {
    StringArray lines;
    ExportRegText(nodeKey, lines);
    CollapseSectionPrefix(prefix, lines);
    return lines;
}

void PrinterSettingsKey::ImportPortableText(const StringArray& lines, const OString& prefix,
                                            const ImportRoots& roots) const {
    // A section ends only at an empty line, and settings files leave those out.
    StringArray separated;
    for (const OString& line : lines) {
        if (line.StartsWith(L"[")) separated.Add({});
        separated.Add(line);
    }
    ExpandSectionPrefix(prefix, separated);
    ImportRegText(separated, kRegImportEmptyNodes, roots);
}
