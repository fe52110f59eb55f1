// The exchange of settings with the monitor. Each area of the store carries the checksum of its text as it was last
// exchanged, so only areas that differ travel.
#include "core/library/base64.h"
#include "core/library/compression.h"
#include "core/printer/monitor_client.h"
#include "core/settings/printer_settings_key.h"

namespace {

// Stands for the printer's own registry path in the text, so that any printer can take it.
constexpr char kPrinterDataPrefix[] = "DATA:";

struct Area {
    bool IsChanged() const { return checksum != previousChecksum.value_or(0); }

    OString name;
    StringArray text;
    std::optional<u32> previousChecksum;
    u32 checksum = 0;
};

OString GetChecksumKey(const Area& area) { return area.name + '/' + kChecksumValueName; }

// Exports every area, which stores its present checksum.
std::vector<Area> SumAreas(const PrinterSettingsKey& key) {
    StringArray names;
    key.ListConfigurationAreas(names);
    std::vector<Area> areas;
    for (const OString& name : names) {
        Area& area = areas.emplace_back(Area{.name = name});
        area.previousChecksum = key.GetDword(GetChecksumKey(area));
        key.ExportRegText(name, area.text, kRegExportStoreChecksum);
        area.checksum = key.GetDword(GetChecksumKey(area), 0);
    }
    return areas;
}

// Makes the next push find the area changed again.
void MarkUnsent(const PrinterSettingsKey& key, const Area& area) {
    key.SetDword(GetChecksumKey(area), area.previousChecksum.value_or(0));
}

OString BuildPullRequest(const std::vector<Area>& areas) {
    OString request = "<encode out='lz77'><settings action='request'>";
    for (const Area& area : areas) request += "\"" + area.name + "\"," + OString::FromHex(area.checksum) + ';';
    return request + "</settings></encode>";
}

// The answer comes from another computer, so it may only touch what a push would send.
bool ImportPullAnswer(const PrinterSettingsKey& key, ByteBuffer& answer) {
    if (answer.empty()) return true;
    if (!DecompressBuffer(answer)) return false;
    StringArray lines;
    lines.Unpack(answer, StringListForm::kLines, kCodePageUtf8);
    key.ExpandSectionPrefix(kPrinterDataPrefix, lines);
    key.ImportRegText(lines, kRegImportEmptyNodes, PrinterSettingsKey::GetConfigurationRoots());
    // The import has emptied each node of its checksum too.
    SumAreas(key);
    return true;
}

// Nothing when memory runs out.
std::optional<OString> BuildPushRequest(const PrinterSettingsKey& key, StringArray& lines) {
    key.CollapseSectionPrefix(kPrinterDataPrefix, lines);
    ByteBuffer packed;
    lines.Pack(packed, StringListForm::kLines, kCodePageUtf8);
    const OString payload = packed.empty() ? OString() : EncodeBlobText(packed);
    if (payload.IsEmpty()) return std::nullopt;
    return "<settings action='update'><encode in='base64;lz77'>" + payload + "</encode></settings>";
}

}  // namespace

MonitorClient::Exchange MonitorClient::PrepareExchange(const PrinterSettingsKey& key) {
    if (!key.IsShadowed() || IsShadowBlocked()) return Exchange::kSkip;
    if (!QueryState()) return Exchange::kFail;
    return IsConfigurationSharingEnabled() ? Exchange::kRun : Exchange::kSkip;
}

bool MonitorClient::PullSettings() {
    const PrinterSettingsKey key(printerName);
    if (const Exchange exchange = PrepareExchange(key); exchange != Exchange::kRun) return exchange == Exchange::kSkip;

    const std::vector<Area> areas = SumAreas(key);
    ByteBuffer answer;
    if (SendXpmlRequest(BuildPullRequest(areas).GetNarrow(), answer) && ImportPullAnswer(key, answer)) return true;

    // Nothing was exchanged, so the changes that waited for a push still do.
    for (const Area& area : areas) {
        if (area.previousChecksum && area.IsChanged()) MarkUnsent(key, area);
    }
    return true;
}

bool MonitorClient::PushSettings() {
    const PrinterSettingsKey key(printerName);
    if (const Exchange exchange = PrepareExchange(key); exchange != Exchange::kRun) return exchange == Exchange::kSkip;

    std::vector<Area> areas = SumAreas(key);
    std::erase_if(areas, [](const Area& area) { return !area.IsChanged(); });
    if (areas.empty()) return true;

    StringArray lines;
    for (const Area& area : areas) lines.Append(area.text);
    const std::optional<OString> request = BuildPushRequest(key, lines);
    if (request && SendXpmlRequest(request->GetNarrow())) return true;

    for (const Area& area : areas) MarkUnsent(key, area);
    return false;
}
