#include "dpl/pages/installed_features.h"

#include "core/ui/controls/button.h"
#include "core/ui/framework/page.h"
#include "dpl/dpl_printer_model.h"
#include "dpl/dpl_setting_keys.h"
#include "resources/dpl/installed_features_ids.h"

namespace {

using Model = DplPrinterModel;

struct FontOption {
    int controlId;
    const char* name;
    void (Model::*addPacks)(StringArray& packs) const;
    bool (Model::*isOffered)() const = nullptr;  // Null: always.

    OString GetKey() const { return OString("Settings:Font Option - ") + name; }
};

// Both in the order of the expansion list.
constexpr FontOption kFontOptions[] = {
    {IDC_INSTALLED_CG_TIMES_FIRMWARE, "CGTimes Firmware", &Model::AddCGTimesFirmwarePacks,
     &Model::CanInstallCGTimesFirmware},
    {IDC_INSTALLED_CG_TIMES, "CGTimes", &Model::AddCGTimesPacks, &Model::CanInstallCGTimes},
    {IDC_INSTALLED_KANJI, "Kanji", &Model::AddKanjiPacks, &Model::CanInstallAsianFonts},
    {IDC_INSTALLED_CHINESE_GB, "ChineseGB", &Model::AddChineseGBPacks, &Model::CanInstallAsianFonts},
    {IDC_INSTALLED_KOREAN, "Korean", &Model::AddKoreanPacks, &Model::CanInstallKorean},
};
constexpr FontOption kArgoxFontOptions[] = {
    {IDC_ARGOX_CHINESE_BIG5, "ChineseBig5", &Model::AddArgoxChineseBig5Pack},
    {IDC_ARGOX_CHINESE_GB, "ChineseGB", &Model::AddArgoxChineseGBPack},
    {IDC_ARGOX_KANJI, "Kanji", &Model::AddArgoxKanjiPack},
    {IDC_ARGOX_KOREAN, "Korean", &Model::AddArgoxKoreanPack},
};

// The part that the two dialogs share.
class FontOptionsDialog : public UPage {
protected:
    explicit FontOptionsDialog(std::span<const FontOption> fontOptions) : options(fontOptions) {}

    void OnInitDialog() override {
        for (const FontOption& option : options) {
            SetControlCheck(option.controlId, settings.GetBool(option.GetKey(), false));
            if (option.isOffered) EnableControl(option.controlId, (GetModel().*option.isOffered)());
        }
        DisableIfRestricted();
    }

    void OnApply() final {
        if (!IsRestricted()) Store();
    }

    const char* GetHelpTopic() const final { return "/dpl/InstalledFeatures.html"; }

    virtual void Store() {
        StringArray packs;
        for (const FontOption& option : options) {
            const bool installed = IsControlChecked(option.controlId);
            settings.SetBool(option.GetKey(), installed);
            if (installed) (GetModel().*option.addPacks)(packs);
        }
        GetModel().SetExpansionFonts(packs);
    }

    Model& GetModel() const { return Model::From(GetPrinterModel()); }

private:
    std::span<const FontOption> options;
};

class ArgoxInstalledFeaturesDialog : public FontOptionsDialog {
public:
    ArgoxInstalledFeaturesDialog() : FontOptionsDialog(kArgoxFontOptions) {}
};

class InstalledFeaturesDialog : public FontOptionsDialog {
public:
    InstalledFeaturesDialog() : FontOptionsDialog(kFontOptions) {}

private:
    // Its box is indeterminate until the user has said whether it is fitted.
    struct Feature {
        int controlId;
        const wchar_t* key;
        UButton box;
    };

    void OnInitDialog() override {
        const DplModelRecord& record = GetModel().GetRecord();
        ShowFeature(cutter, record.canInstallCutter);
        ShowFeature(presentSensor, record.canInstallPresentSensor);
        ShowFeature(ribbonSaver, record.canInstallRibbonSaver);
        FontOptionsDialog::OnInitDialog();
    }

    bool OnCommand(const Command& command) override {
        for (Feature* feature : GetFeatures()) {
            if (command.id != feature->controlId || !command.IsClick()) continue;
            feature->box.SetThreeState(false);
            return kHandled;
        }
        return kNotHandled;
    }

    void Store() override {
        for (const Feature* feature : GetFeatures()) {
            if (feature->box.GetCheck() != BST_INDETERMINATE) settings.SetBool(feature->key, feature->box.IsChecked());
        }
        FontOptionsDialog::Store();

        StringArray replacedPacks;
        if (IsControlChecked(IDC_INSTALLED_CG_TIMES_FIRMWARE) || IsControlChecked(IDC_INSTALLED_CG_TIMES)) {
            GetModel().AddExcludedCGTriumPacks(replacedPacks);
        }
        GetModel().SetExcludedFonts(replacedPacks);
    }

    void ShowFeature(Feature& feature, bool canBeFitted) {
        const u8 state = canBeFitted ? settings.GetByte(feature.key, BST_INDETERMINATE) : BST_UNCHECKED;
        feature.box.Attach(this, feature.controlId);
        feature.box.Enable(canBeFitted);
        feature.box.SetThreeState(state == BST_INDETERMINATE);
        feature.box.SetCheck(state > BST_INDETERMINATE ? BST_CHECKED : state);
    }

    std::array<Feature*, 3> GetFeatures() { return {&cutter, &presentSensor, &ribbonSaver}; }

    Feature cutter{IDC_INSTALLED_CUTTER, kInstalledCutterKey};
    Feature presentSensor{IDC_INSTALLED_PRESENT_SENSOR, kInstalledPresentSensorKey};
    Feature ribbonSaver{IDC_INSTALLED_RIBBON_SAVER, kInstalledRibbonSaverKey};
};

}  // namespace

PageDefinition GetInstalledFeaturesDialog() { return {"DLG_INSTALLEDFEATURES", DialogProc<InstalledFeaturesDialog>}; }

PageDefinition GetArgoxInstalledFeaturesDialog() {
    return {"DLG_INSTALLEDFEATURES_ARGOX", DialogProc<ArgoxInstalledFeaturesDialog>};
}
