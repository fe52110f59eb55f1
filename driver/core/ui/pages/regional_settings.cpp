#include "core/ui/pages/regional_settings.h"

#include <bit>

#include "core/library/checksum.h"
#include "core/library/platform.h"
#include "core/printer/resources/ui_resources.h"
#include "core/ui/controls/combo_box.h"
#include "core/ui/framework/page.h"
#include "resources/common_ids.h"
#include "resources/regional_settings_ids.h"

namespace {

constexpr ListChoice kUnits[] = {
    {IDS_SAME_AS_WINDOWS, MeasurementSystem::kLocale},
    {IDS_MEASURE_IN_INCHES, MeasurementSystem::kInches},
    {IDS_MEASURE_IN_MILLIMETRES, MeasurementSystem::kMillimetres},
    {IDS_MEASURE_IN_CENTIMETRES, MeasurementSystem::kCentimetres},
};

// A language code and its terminator fill the data of a list item.
struct PackedCode {
    char letters[sizeof(u32)];
};

u32 PackCode(OString code) {
    PackedCode packed;
    code.MakeLower().CopyTo(packed.letters);
    return std::bit_cast<u32>(packed);
}

OString UnpackCode(u32 data) { return OString::FromField(std::bit_cast<PackedCode>(data).letters); }

class RegionalSettingsPage : public UPage {
    void OnInitDialog() override {
        languageList.Attach(this, IDC_REGIONAL_LANGUAGE);
        unitList.Attach(this, IDC_REGIONAL_UNITS);
        FillLanguages();
        unitList.Fill(kUnits);
        Load();
    }

    bool OnCommand(const Command& command) override {
        if (command.id == IDC_REGIONAL_LANGUAGE && command.IsSelChange()) {
            language = languageList.GetSelectedItemData();
        } else if (command.id == IDC_REGIONAL_UNITS && command.IsSelChange()) {
            units = unitList.GetSelectedItemData<MeasurementSystem>();
        } else if (command.id == IDC_REGIONAL_WINDOWS_OPTIONS && command.IsClick()) {
            RunCommandLine(GetSystemFilePath("RunDLL32.EXE"), "shell32.dll,Control_RunDLL intl.cpl,,0");
        } else {
            return kNotHandled;
        }
        return kHandled;
    }

    u32 GetChecksum() override { return CRC32(AsBytes(units), CRC32(AsBytes(language))); }

    void OnApply() override {
        UiResources& resources = GetUiResources();
        resources.SetLanguage(window, UnpackCode(language));
        resources.SetMeasurementSystem(units);
        resources.SaveUserSettings();
        Load();  // The user may have taken the language back when warned about it.
        UPage::OnApply();
    }

    const char* GetHelpTopic() const override { return "/base/RegionalSettings.html"; }

    void Load() {
        language = PackCode(GetUiResources().GetLanguage());
        units = GetUiResources().GetChosenMeasurementSystem();
        languageList.SelectItemData(language);
        unitList.SelectItemData(units);
    }

    void FillLanguages() {
        for (const Language& known : GetLanguages()) {
            if (OString(known.code) == kEnglish || !GetUiResources().IsLanguageUsable(known.code)) continue;
            languageList.SetItemData(languageList.InsertSorted(known.nameTextId), PackCode(known.code));
        }
        languageList.SetItemData(languageList.InsertString(0, IDS_SAME_AS_WINDOWS), PackCode(kSystemLanguage));
        languageList.SetItemData(languageList.InsertString(1, IDS_LANGUAGE_ENGLISH), PackCode(kEnglish));
    }

    UComboBox languageList;
    UComboBox unitList;
    u32 language = 0;
    MeasurementSystem units = MeasurementSystem::kLocale;
};

}  // namespace

PageDefinition GetRegionalSettingsPage() { return {"*:DRIVER/REGIONAL_OPTIONS", DialogProc<RegionalSettingsPage>}; }
