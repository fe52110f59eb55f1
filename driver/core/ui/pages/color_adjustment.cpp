#include "core/ui/pages/color_adjustment.h"

#include "core/ui/controls/slider.h"
#include "core/ui/framework/page.h"
#include "resources/color_adjustment_ids.h"

namespace {

constexpr int kTickDistance = 10;

constexpr struct {
    int sliderId;
    int valueId;
    i16 DitherParameters::*field;
} kAdjustments[] = {
    {IDC_ADJUST_BRIGHTNESS, IDC_ADJUST_BRIGHTNESS_VALUE, &DitherParameters::brightness},
    {IDC_ADJUST_CONTRAST, IDC_ADJUST_CONTRAST_VALUE, &DitherParameters::contrast},
    {IDC_ADJUST_RED, IDC_ADJUST_RED_VALUE, &DitherParameters::redOffset},
    {IDC_ADJUST_GREEN, IDC_ADJUST_GREEN_VALUE, &DitherParameters::greenOffset},
    {IDC_ADJUST_BLUE, IDC_ADJUST_BLUE_VALUE, &DitherParameters::blueOffset},
};

constexpr struct {
    int id;
    u32 flag;
} kEffects[] = {
    {IDC_ADJUST_MIRROR, DitherParameters::kMirror},
    {IDC_ADJUST_FLIP, DitherParameters::kFlip},
    {IDC_ADJUST_NEGATIVE, DitherParameters::kInvert},
};

class ColorAdjustmentDialog : public UPage {
    void OnInitDialog() override {
        for (size_t i = 0; i < std::size(kAdjustments); ++i) {
            auto& [value, slider] = rows[i];
            value.Attach(this, kAdjustments[i].valueId);
            slider.Attach(this, kAdjustments[i].sliderId);
            slider.AddBuddy(&value);
            slider.SetRange(-DitherSettings::kMaxAdjustment, DitherSettings::kMaxAdjustment);
            slider.SetTickAndPageSize(kTickDistance);
            slider.SetValue(modelPart->dither.*kAdjustments[i].field);
        }
        for (const auto& effect : kEffects) SetControlCheck(effect.id, (modelPart->dither.flags & effect.flag) != 0);
    }

    bool OnCommand(const Command& command) override {
        DitherSettings& dither = modelPart->dither;
        for (const auto& adjustment : kAdjustments) {
            if (command.id != adjustment.sliderId) continue;
            dither.*adjustment.field = static_cast<i16>(command.lParam);
            return kHandled;
        }
        for (const auto& effect : kEffects) {
            if (command.id != effect.id || !command.IsClick()) continue;
            dither.SetFlag(effect.flag, IsControlChecked(effect.id));
            return kHandled;
        }
        return kNotHandled;
    }

    const char* GetHelpTopic() const override { return "/base/Graphics_ColorAdjustment.html"; }

    struct {
        UControl value;
        USlider slider;
    } rows[std::size(kAdjustments)];
};

}  // namespace

PageDefinition GetColorAdjustmentDialog() {
    return {"*:GRAPHICS/^COLOR_ADJUSTMENT", DialogProc<ColorAdjustmentDialog>};
}
