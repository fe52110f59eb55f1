/*
 * Offers the printer model's optional fonts by provider and hands the chosen one back through the
 * object lent as kSharedOptionalFont. The page reads the whole offer into an array when it opens.
 * Both list boxes are views of that array and are matched to it by index, so their order has to be
 * the array's. A change of provider only marks the font list dirty, and UpdateControls refills it
 * before it reads the selection. Edits go straight into the array's entry, and OnApply copies the
 * selected entry out. The storage dialog of a predefined font can also be run without the page.
 */
#include "core/fontui/optional/optional_fonts.h"

#include "core/fontui/detail_lines.h"
#include "core/fontui/font_replacement.h"
#include "core/model/fonts/downloaded_font.h"
#include "core/model/fonts/optional_font.h"
#include "core/model/printer_model.h"
#include "core/ui/controls/edit.h"
#include "core/ui/controls/list_box.h"
#include "core/ui/framework/page.h"
#include "resources/common_ids.h"
#include "resources/font_details_ids.h"
#include "resources/optional_fonts_ids.h"

namespace {

constexpr COLORREF kWarningColor = RGB(224, 0, 0);

// The path that the Driver makes of the names; empty when it refuses them.
OString ValidateFontId(Driver& driver, FontCheckRecord names) {
    // The record comes by value because the check writes its path into it, so the caller's names
    // stay as they were.
    return driver.ValidateUserFont(names) ? names.path : OString();
}

// Runs the storage dialog of downloaded fonts on a stand-in. The path that it starts with is made of `pathNames`.
bool EditStorage(const UPage& parent, const FontPolicy& policy, OptionalFont& font, const FontCheckRecord& pathNames) {
    DownloadedFont standIn;
    standIn.userFont = true;
    standIn.type = font.type;
    standIn.info.location = font.location;
    if (policy.usesId) standIn.SetFileId(font.fontId);
    if (policy.usesFileName) {
        standIn.SetFileName(font.fileName);
        standIn.SetFilePath(ValidateFontId(parent.GetDriver(), pathNames));
    }
    // Nothing has been written to the font up to here, so a cancelled dialog leaves it unchanged.
    if (!RunFontStorageDialog(parent, standIn)) return false;

    font.location = standIn.info.location;
    if (policy.usesId) font.fontId = standIn.GetFileId();
    // A name that differs only in case is not taken over: a font with Swiss.ttf keeps that
    // spelling when SWISS.TTF comes back.
    if (policy.usesFileName && !font.fileName.EqualsNoCase(standIn.GetFileName())) {
        font.fileName = standIn.GetFileName();
    }
    return true;
}

OptionalFont ReadPredefinedFont(const PrinterModel& model, const FontPolicy& policy, const OString& provider,
                                const OString& name) {
    const auto option = [&](const char* key) { return model.GetFontOption(provider, name, key); };
    OptionalFont font;
    font.name = name;
    font.provider = provider;
    font.SetTypeFromName(option("Type"));
    font.description = option("Description");
    font.characterSet = option("CharacterSet");
    font.fontGroup = option("~FontGroup");
    if (policy.usesFileName) font.fileName = option("FileName");
    if (policy.usesId) font.fontId = option("FontID");
    if (!policy.modules.IsEmpty()) {
        const OString location = option("Location");
        // The module is a single character, the first of the option: a location of "E:" gives E.
        // The test for an empty option keeps GetAt(0) from reading an empty string.
        font.location = location.IsEmpty() ? policy.defaultModule : location.GetAt(0);
    }
    return font;
}

class OptionalFontsPage : public UPage {
    struct Provider {
        OString name;
        // Never empty. The user's own provider has one font, which has no name until it is defined.
        Array<OptionalFont> fonts;
        bool isUser = false;
    };

    void OnInitDialog() override {
        // Has to come before the providers are added, because ReadPredefinedFont decides by the
        // policy which options it reads.
        policy = driver->GetUserFontPolicy(FontType::kUnknown);
        providerList.Attach(this, IDC_OPTIONAL_PROVIDERS);
        fontList.Attach(this, IDC_OPTIONAL_FONTS);
        infoPane.Attach(this, IDC_FONT_DETAILS);
        infoPane.SetUpAsInfoPane();

        StringArray names = GetPrinterModel().GetFontProviders();
        names.Sort();
        for (const OString& name : names) AddProvider(name);
        // Added after the sort, so the user's own provider comes last whatever its name is.
        if (GetPrinterModel().AllowsCustomFonts()) {
            providers.Add({LoadString(IDS_OPTIONAL_OTHER_PROVIDER), {OptionalFont()}, true});
        }

        // One string for each provider, in the array's order and with none left out, since
        // GetProvider uses the list's selection as the index.
        for (const Provider& provider : providers) providerList.AddString(provider.name);
        if (!providerList.SelectString(GetPrinterModel().GetCompanyName())) providerList.SetCurSel(0);
    }

    // With those of its fonts that the printer does not have yet.
    void AddProvider(const OString& name) {
        Provider provider{name, {}};
        for (const OString& fontName : GetPrinterModel().GetFontOptionKeys(name)) {
            if (driver->GetOptionalFonts().FindByName(fontName) >= 0) continue;
            provider.fonts.Add(ReadPredefinedFont(GetPrinterModel(), policy, name, fontName));
        }
        // A provider whose fonts are all in the Driver's list already is dropped here, which keeps
        // the rule that the array of fonts is never empty.
        if (!provider.fonts.IsEmpty()) providers.Add(std::move(provider));
    }

    // The pointer leads into the page's own array. It stays good while the page is open because
    // providers are added only in OnInitDialog.
    Provider* GetProvider() {
        const int index = providerList.GetCurSel();
        return providers.IsValidIndex(index) ? &providers[index] : nullptr;
    }

    bool IsUserProvider() { return GetProvider() && GetProvider()->isUser; }

    // Null when nothing is on offer.
    OptionalFont* GetSelectedFont() {
        Provider* provider = GetProvider();
        const int index = fontList.GetCurSel();
        return provider && provider->fonts.IsValidIndex(index) ? &provider->fonts[index] : nullptr;
    }

    void UpdateControls(bool /*initial*/) override {
        // The refill has to come before GetSelectedFont. Otherwise the row selected among the
        // former provider's fonts would be used as an index into the new provider's.
        if (fontList.NeedsFill()) FillFonts();

        const OptionalFont* font = GetSelectedFont();
        // The entry without a name is the user's font before it is defined. It gets the warning
        // text and keeps OK disabled until the dialog has given it a name.
        const bool undefined = font && !font->HasName();
        if (undefined) {
            infoPane.SetText(IDS_OPTIONAL_UNDEFINED);
        } else {
            infoPane.SetText(font ? Describe(*font) : OString());
        }
        // With CFE_AUTOCOLOR set, the edit control ignores crTextColor, so the warning colour
        // shows only when the effects are 0.
        const DWORD effects = undefined ? 0 : CFE_AUTOCOLOR;
        infoPane.SetCharFormat({.dwMask = CFM_COLOR, .dwEffects = effects, .crTextColor = kWarningColor}, SCF_ALL);

        SetControlText(IDC_OPTIONAL_LOCATION, IsUserProvider() ? IDS_OPTIONAL_DEFINE : IDS_OPTIONAL_LOCATION);
        EnableControl(IDC_OPTIONAL_LOCATION, font != nullptr);
        EnableControl(IDOK, !undefined);
    }

    void FillFonts() {
        fontList.ResetContent();
        // The user's font is listed under a fixed text, because its own name is empty at first.
        if (IsUserProvider()) {
            fontList.AddString(IDS_FONT_USER_DEFINED);
        } else if (const Provider* provider = GetProvider()) {
            for (const OptionalFont& font : provider->fonts) fontList.AddString(font.name);
        }
        fontList.SetCurSel(0);
    }

    OString Describe(const OptionalFont& font) const {
        DetailLines lines(*this);
        if (font.IsCustom()) {
            lines.AddWithColon(IDS_FONT_NAME, font.name);
            lines.AddDescription(font);
            lines.AddWithColon(IDS_TYPE, GetFormatTextId(font.IsBitmap()));
            lines.Add(GetCharacterSetLabelId(font.IsBitmap()), font.characterSet);
        } else {
            lines.AddWithColon(IDS_DESCRIPTION, font.description);
            // The model's own word for the type is shown here, not the FontType that
            // ReadPredefinedFont made of it.
            lines.AddWithColon(IDS_TYPE, GetPrinterModel().GetFontOption(font.provider, font.name, "Type"));
            lines.Add(IDS_FONT_CHARACTER_SET_LABEL, font.characterSet);
        }
        lines.AddPrinterNames(policy, font);
        return lines.GetText();
    }

    bool OnCommand(const Command& command) override {
        if (command.id == IDC_OPTIONAL_PROVIDERS && command.IsSelChange()) {
            // Only marks the list; FillFonts runs from UpdateControls.
            fontList.MarkDirty();
        } else if (command.id == IDC_OPTIONAL_LOCATION && command.IsClick()) {
            EditSelectedFont();
        } else if (command.id != IDC_OPTIONAL_FONTS || !command.IsSelChange()) {
            return kNotHandled;
        }
        return kHandled;
    }

    void EditSelectedFont() {
        OptionalFont* font = GetSelectedFont();
        if (!font) return;
        if (IsUserProvider()) {
            // Lends this array entry under the same shared name that the page itself was opened
            // with, so the inner dialog's result lands in the array and not in the caller's font.
            DescribeUserDefinedFont(*this, *font);
        } else {
            FontCheckRecord fileNameOnly;
            fileNameOnly.fileName = font->fileName;
            EditStorage(*this, policy, *font, fileNameOnly);
        }
    }

    bool Validate() override {
        // With no font, or one without a name, there is no name to check against the list.
        const OptionalFont* font = GetSelectedFont();
        if (!font || !font->HasName()) return true;
        // The filter accepts every listed font, because the chosen one is an entry of this page's
        // array and never itself an element of the Driver's list.
        return MakeRoomForName(*this, driver->GetOptionalFonts(), font->name, [](const OptionalFont&) { return true; });
    }

    void OnApply() override {
        // The only place where the page writes to the font that it was lent. With nothing
        // selected, that font stays as it was.
        if (const OptionalFont* font = GetSelectedFont()) *Borrow(kSharedOptionalFont) = *font;
    }

    const char* GetHelpTopic() const override { return "/base/Fonts_Optional.html"; }

    UListBox providerList;
    UListBox fontList;
    UEdit infoPane;
    FontPolicy policy;
    Array<Provider> providers;  // In the list's order.
};

}  // namespace

bool RunOptionalFontsDialog(const UPage& parent, OptionalFont& font) {
    return parent.DoModal("*:FONTS/^OPTIONALFONTS", DialogProc<OptionalFontsPage>, kSharedOptionalFont, font) == IDOK;
}

bool EditPredefinedOptionalFont(const UPage& parent, const FontPolicy& policy, OptionalFont& font) {
    // An ID that the policy does not use is left out of the record from which the Driver makes the
    // path.
    const OString id = policy.usesId ? font.fontId : OString();
    return EditStorage(parent, policy, font,
                       {.type = font.type, .location = font.location, .id = id, .fileName = font.fileName});
}
