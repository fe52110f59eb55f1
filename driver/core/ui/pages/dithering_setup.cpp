/*
 * Lets the user pick the variant of the current dithering method from one combo box. OnInitDialog
 * fills the box for the method and passes the matching setting to Edit, which remembers its
 * address and selects its present value. OnCommand later writes a new choice straight through that
 * address, so the setting changes while the dialog is still open. Each entry carries the value to
 * store as its item data.
 */
#include "core/ui/pages/dithering_setup.h"

#include "core/ui/controls/combo_box.h"
#include "core/ui/framework/page.h"
#include "resources/dithering_setup_ids.h"

namespace {

OString DescribeScreen(u32 index) {
    u32 a = 0, b = 0, c = 0;
    ImageDither::GetScreenSteps(index, &a, &b, &c);
    OString text;
    FormatString(text, L"A = %u, B = %u, C = %u", a, b, c);
    return text;
}

class DitheringSetupDialog : public UPage {
    void OnInitDialog() override {
        variants.Attach(this, IDC_DITHER_VARIANT);
        DitherSettings& dither = modelPart->dither;
        switch (dither.method) {
            case DitherMethod::kMatrix: AddCellSizes({2, 4, 8}, 0); return Edit(dither.matrix);
            case DitherMethod::kPattern: AddCellSizes({4, 6, 8}, 1); return Edit(dither.pattern);
            case DitherMethod::kScreen:
                for (int i = 0; i <= DitherParameters::kMaxScreen; ++i)
                    variants.AddStringWithData(DescribeScreen(i), i);
                return Edit(dither.screen);
            case DitherMethod::kDiffusion:
                for (const char* name : {"Floyd-Steinberg", "Jarvis"})
                    variants.AddStringWithData(name, variants.GetCount());
                // The count before each addition serves as the value: 0 for the first name, 1 for
                // the second.
                return Edit(dither.weightSet);
            default: return;
        }
    }

    bool OnCommand(const Command& command) override {
        // Without a field there is nothing to write to, so the command is passed on.
        if (command.id != IDC_DITHER_VARIANT || !command.IsSelChange() || !field) return kNotHandled;
        *field = variants.GetSelectedItemData<i16>();
        return kHandled;
    }

    const char* GetHelpTopic() const override { return "/base/Graphics_DitheringSetup.html"; }

    // The sizes stand for consecutive values.
    void AddCellSizes(std::initializer_list<int> sizes, int value) {
        // The order of the sizes is part of the stored format: {4, 6, 8} from 1 stores 1 for 4 x
        // 4, 2 for 6 x 6 and 3 for 8 x 8. ToPattern in halftone.cpp answers in the same numbers.
        const OString suffix = LoadString(IDS_DITHER_CELL_SUFFIX);
        for (const int size : sizes) {
            const OString side = OString::FromInt(size);
            variants.AddStringWithData(side + " x " + side + ' ' + suffix, value++);
        }
    }

    void Edit(i16& value) {
        // The address points into the model's part of the DEVMODE, which must outlive the dialog.
        field = &value;
        variants.SelectItemData(value);
    }

    UComboBox variants;
    i16* field = nullptr;  // Null for a method without variants.
};

}  // namespace

PageDefinition GetDitheringSetupDialog() { return {"*:GRAPHICS/^DITHERING_SETUP", DialogProc<DitheringSetupDialog>}; }
