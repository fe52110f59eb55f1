// What the bar-code and the RFID font dialog have in common: the name, the code page, the adjustment and OK.
#pragma once

#include "core/fontui/font_dialogs.h"
#include "core/model/fonts/data_font.h"
#include "core/ui/controls/combo_box.h"
#include "core/ui/framework/page.h"

// Of a font whose data has this code page; DEFAULT_CHARSET for Unicode.
u8 CodePageToFontCharset(u32 codePage);

// The controls edit a working copy, which OK writes over the lent font. A restricted user can only look.
class DataFontDialog : public UPage {
protected:
    DataFontDialog(int nameEditId, u32 defaultNameTextId) : nameId(nameEditId), defaultNameId(defaultNameTextId) {}

    virtual DataFont& GetWorkingFont() = 0;
    // The font that the opener lent. It may be a listed one.
    DataFont& GetTarget() const { return *target; }

    // An override calls each of these, and OnApply writes the working copy back.
    void OnInitDialog() override;
    void UpdateControls(bool initial) override;
    bool OnCommand(const Command& command) override;

private:
    bool Validate() final;

    void AddCodePageItem(const OString& script, const OString& name, u32 codePage);
    void FillCodePageList();
    OString GetNameOrDefault();
    bool OnNameCommand(const Command& command);
    // Deletes another font of that name, unless the user objects.
    [[nodiscard]] bool MakeRoomFor(const OString& name);

    const int nameId;
    const u32 defaultNameId;
    DataFont* target = nullptr;
    UComboBox codePages;
    UComboBox adjustments;
};
