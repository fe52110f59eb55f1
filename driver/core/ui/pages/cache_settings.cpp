#include "core/ui/pages/cache_settings.h"

#include "core/library/checksum.h"
#include "core/model/printer_model.h"
#include "core/printer/cache_records.h"
#include "core/printer/printer_channel.h"
#include "core/printer/resources/window_registry.h"
#include "core/ui/framework/page.h"
#include "resources/cache_settings_ids.h"

namespace {

// The two fields for the numbers of one kind of object.
struct NumberFields {
    int lowestId;
    int highestId;
    int lowestLabelId;
    int highestLabelId;
    CacheConfiguration::Numbers CacheConfiguration::*numbers;
    CacheModuleInfo::Range CacheModuleInfo::*limits;
    bool (PrinterModel::*canCache)() const;
};
constexpr NumberFields kNumberFields[] = {
    {IDC_CACHE_LOWEST_GRAPHIC, IDC_CACHE_HIGHEST_GRAPHIC, IDC_CACHE_LOWEST_GRAPHIC_LABEL,
     IDC_CACHE_HIGHEST_GRAPHIC_LABEL, &CacheConfiguration::graphics, &CacheModuleInfo::graphicNumbers,
     &PrinterModel::CanCacheGraphics},
    {IDC_CACHE_LOWEST_FORMAT, IDC_CACHE_HIGHEST_FORMAT, IDC_CACHE_LOWEST_FORMAT_LABEL, IDC_CACHE_HIGHEST_FORMAT_LABEL,
     &CacheConfiguration::formats, &CacheModuleInfo::formatNumbers, &PrinterModel::CanCacheFormats},
};

struct ModuleList {
    int id;
    int labelId;
    u32 CacheConfiguration::*code;
    StorageModules CacheModuleInfo::*modules;
};
constexpr ModuleList kModuleLists[] = {
    {IDC_CACHE_CACHING_MODULE, IDC_CACHE_CACHING_MODULE_LABEL, &CacheConfiguration::cachingModule,
     &CacheModuleInfo::cachingModules},
    {IDC_CACHE_OTHER_MODULE, IDC_CACHE_OTHER_MODULE_LABEL, &CacheConfiguration::otherModule,
     &CacheModuleInfo::otherModules},
};

class CacheSettingsPage : public UPage {
    void OnInitDialog() override {
        RegisterWindow(GetWindowKey(), GetParent(window));
        cache = driver->GetCacheModules();
        for (const ModuleList& list : kModuleLists) {
            for (const StorageModule& module : cache.*list.modules) AddComboString(list.id, module.name, module.code);
        }
        ReadConfiguration();
        DisableIfRestricted();
    }

    void OnDestroy() override { UnregisterWindow(GetWindowKey()); }

    void UpdateControls(bool initial) override {
        if (!std::exchange(needsShowing, false) && !initial) return;
        ShowControl(IDC_CACHE_UNREADABLE_NOTICE, !isKnown);
        const u64 kilobytes = (u64{configuration.size} + kKilobyte - 1) / kKilobyte;
        ShowNumber(IDC_CACHE_SIZE, static_cast<u32>(std::min<u64>(kilobytes, cache.capacity)), GetSizeLimits(),
                   isKnown);
        for (const NumberFields& fields : kNumberFields) ShowNumbers(fields);
        for (const ModuleList& list : kModuleLists) ShowModule(list);
    }

    bool OnCommand(const Command& command) override {
        if (command.IsUserUpdate()) return TakeTypedNumber(command.id) ? kHandled : kNotHandled;

        const ModuleList* list = std::ranges::find(kModuleLists, command.id, &ModuleList::id);
        if (list != std::end(kModuleLists) && command.IsSelChange()) {
            configuration.*list->code = GetComboSelData(list->id);
        } else if (command.id == IDC_CACHE_RESET && command.IsClick()) {
            driver->GetChannel().SendCacheCommand({CacheCommand::kResetConfiguration});
            ReadConfiguration();
            needsShowing = true;
        } else if (command.IsKillFocus()) {
            needsShowing = true;
        } else {
            return kNotHandled;
        }
        return kHandled;
    }

    u32 GetChecksum() override { return CRC32(AsBytes(configuration)); }

    void OnApply() override {
        if (isKnown && !IsRestricted()) {
            driver->GetChannel().Escape(EscapeCode::kSetCacheConfiguration, AsBytes(configuration));
        }
        UPage::OnApply();
    }

    const char* GetHelpTopic() const override { return "/base/Cache_Settings.html"; }

    OString GetWindowKey() const { return driver->GetPrinterName() + kManageCacheWindow; }
    CacheModuleInfo::Range GetSizeLimits() const { return {.highest = cache.capacity}; }

    void ReadConfiguration() {
        CacheConfiguration read;
        isKnown = driver->GetChannel().Escape(EscapeCode::kGetCacheConfiguration, {}, AsMutableBytes(read)) > 0;
        configuration = isKnown ? read : CacheConfiguration();
    }

    // A field that is not available is empty.
    void ShowNumber(int id, u32 number, CacheModuleInfo::Range limits, bool available) {
        SetSpinRange(id, limits.lowest, limits.highest);
        EnableControls({id, GetSpinnerId(id)}, available);
        if (available) {
            SetControlInt(id, number);
        } else {
            SetControlText(id, "");
        }
    }

    void ShowNumbers(const NumberFields& fields) {
        const bool available = isKnown && (GetPrinterModel().*fields.canCache)();
        const CacheConfiguration::Numbers& numbers = configuration.*fields.numbers;
        EnableControls({fields.lowestLabelId, fields.highestLabelId}, available);
        ShowNumber(fields.lowestId, numbers.lowest, cache.*fields.limits, available);
        ShowNumber(fields.highestId, numbers.highest, cache.*fields.limits, available);
    }

    void ShowModule(const ModuleList& list) {
        const int choices = isKnown ? GetComboCount(list.id) : 0;
        EnableControl(list.labelId, choices > 0);
        EnableControl(list.id, choices > 1);
        if (!SelectComboData(list.id, configuration.*list.code)) SetComboSel(list.id, -1);
    }

    u32 ReadNumber(int id, CacheModuleInfo::Range limits) const {
        return Clamp(GetControlInt(id), limits.lowest, limits.highest);
    }

    bool TakeTypedNumber(int id) {
        if (id == IDC_CACHE_SIZE) {
            configuration.size = ReadNumber(id, GetSizeLimits()) * kKilobyte;
            return true;
        }
        for (const NumberFields& fields : kNumberFields) {
            if (id != fields.lowestId && id != fields.highestId) continue;
            TakeEndOfRange(fields, id);
            return true;
        }
        return false;
    }

    // One end of a range pushes the other along.
    void TakeEndOfRange(const NumberFields& fields, int id) {
        CacheConfiguration::Numbers& numbers = configuration.*fields.numbers;
        const bool isLowest = id == fields.lowestId;
        const u32 typed = ReadNumber(id, cache.*fields.limits);
        (isLowest ? numbers.lowest : numbers.highest) = typed;
        if (numbers.lowest <= numbers.highest) return;
        numbers = {typed, typed};
        SetControlInt(isLowest ? fields.highestId : fields.lowestId, typed);
    }

    CacheModuleInfo cache;
    CacheConfiguration configuration;
    bool isKnown = false;  // What could not be read must not be written back.
    bool needsShowing = false;
};

}  // namespace

PageDefinition GetCacheSettingsPage() { return {"*:CACHE/SETTINGS", DialogProc<CacheSettingsPage>}; }
