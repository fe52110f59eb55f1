// The dialog that describes a font which the user has put into the printer by other means.
#include "core/fontui/code_page_list.h"
#include "core/fontui/detail_lines.h"
#include "core/fontui/download/font_storage.h"
#include "core/fontui/font_dialogs.h"
#include "core/fontui/font_replacement.h"
#include "core/fontui/font_sample.h"
#include "core/fontui/optional/screen_font.h"
#include "core/library/code_page.h"
#include "core/model/fonts/custom_character_set.h"
#include "core/model/fonts/optional_font.h"
#include "core/model/printer_model.h"
#include "core/printer/font_download.h"
#include "core/ui/controls/button_group.h"
#include "core/ui/controls/combo_box.h"
#include "core/ui/framework/page.h"
#include "resources/driver_ids.h"
#include "resources/font_details_ids.h"
#include "resources/user_defined_font_ids.h"

namespace {

// SetPointSize clamps to these limits: 1 becomes 3 and 100 becomes 72.
constexpr double kSmallestPointSize = 3;
constexpr double kLargestPointSize = 72;

// Lent when the font goes straight into the Driver's list. Null inside for a new font.
constexpr SharedName<const OptionalFont* const> kListedFont{"OptionalFontInfo:Listed"};

// The item data of a bitmap font's character sets.
struct CodePages {
    // A built-in code page stands in both words: 1252 gives 0x04E404E4 as item data. A custom set
    // has 0 in the low word and the code page that it is based on in the high word.
    static CodePages Of(u16 codePage) { return {codePage, codePage}; }
    static CodePages FromData(u32 data) { return {LOWORD(data), HIWORD(data)}; }
    u32 ToData() const { return MAKELONG(codePage, source); }
    // Two custom sets with the same source have equal item data, so it takes the name as well to
    // tell them apart.
    bool IsCustomSet() const { return codePage == 0; }

    u16 codePage;
    u16 source;
};

// To what can be shown and typed.
float LimitRatio(float factor) { return ParsePercent(FormatPercent(factor)); }

// Edits copies of the lent font and of the Driver's custom character sets; OnApply writes both
// back. Choices from lists and buttons are taken over as they are made, while the name, the
// description and the printer's names are read from their fields only in Validate. Command
// handlers change the copies and set dirty marks, and UpdateControls redraws what is marked.
class OptionalFontEditPage : public UPage {
    // --- Starting ---

    void OnInitDialog() override {
        policy = driver->GetUserFontPolicy(FontType::kUnknown);
        characterSets = driver->GetCustomCharacterSets();
        font = *Borrow(kSharedOptionalFont);
        const bool canScale = GetPrinterModel().CanScaleText();
        // Only two formats exist on this page. Any type that is not a bitmap becomes TrueType if
        // the printer can scale text, and every type becomes bitmap if it cannot.
        font.type = font.IsBitmap() || !canScale ? FontType::kBitmap : FontType::kTrueType;
        // A name means that the font has been defined before, so its character set is taken over.
        // A font without one starts from the defaults.
        if (font.HasName()) {
            TakeCharacterSet();
        } else {
            SetUpNewFont();
        }

        typeButtons.Attach(this,
                           {{IDC_USER_FONT_SCALABLE, FontType::kTrueType}, {IDC_USER_FONT_BITMAP, FontType::kBitmap}});
        typeButtons.SetCheckedValue(font.type);
        typeButtons.EnableValue(FontType::kTrueType, canScale);
        characterSetList.Attach(this, IDC_USER_FONT_CHARACTER_SET);
        pointSizeList.Attach(this, IDC_USER_FONT_POINT_SIZE);

        SetControlText(IDC_USER_FONT_NAME, font.name);
        SetControlText(IDC_USER_FONT_DESCRIPTION, font.description);
        SetUpPrinterNames();
        // The vertical ratio is for display only: ShowSizes fills the field, and no command
        // handler reads it.
        EnableControls({IDC_USER_FONT_VERTICAL_LABEL, IDC_USER_FONT_VERTICAL}, false);
        DisableIfRestricted();
    }

    // Takes over the choice for the font's own format only. The other format keeps the system's
    // code page or character set from the member initializers, which shows when the user switches.
    void TakeCharacterSet() {
        if (font.IsBitmap()) {
            codePages = {font.codePage, font.sourceCodePage};
            customSetName = font.characterSet;
        } else {
            charset = GetCharsetOfCodePage(font.codePage);
        }
    }

    void SetUpNewFont() {
        if (HasModules()) font.location = policy.defaultModule;
        SetScreenFont(FindDefaultScreenFont(FontStyle()));
    }

    // Attaches and fills the fields under which the printer knows the font, and disables those
    // that the policy does not use.
    void SetUpPrinterNames() {
        if (policy.usesId) SetControlText(IDC_USER_FONT_ID, font.fontId);
        if (policy.usesFileName) SetControlText(IDC_USER_FONT_FILE_NAME, font.fileName);
        locationList.Attach(this, IDC_USER_FONT_LOCATION);
        FillModuleList(locationList, policy.modules);
        locationList.SelectItemData(font.location);

        EnableControls({IDC_USER_FONT_ID_LABEL, IDC_USER_FONT_ID}, policy.usesId);
        EnableControls({IDC_USER_FONT_FILE_NAME_LABEL, IDC_USER_FONT_FILE_NAME}, policy.usesFileName);
        EnableControls({IDC_USER_FONT_LOCATION_LABEL, IDC_USER_FONT_LOCATION}, HasModules());
    }

    bool HasModules() const { return !policy.modules.IsEmpty(); }

    // --- Showing ---

    void UpdateControls(bool /*initial*/) override {
        const bool bitmap = font.IsBitmap();
        // The list is filled before the buttons are set, because FillCodePageList can settle on
        // another code page, and the state of the Modify button depends on its source.
        if (characterSetList.NeedsFill()) {
            SetControlText(IDC_USER_FONT_CHARACTER_SET_LABEL, GetCharacterSetLabelId(bitmap));
            characterSetList.ResetContent();
            bitmap ? FillCodePageList() : FillCharsetList();
        }
        // Sets based on a double-byte code page cannot be modified; ModifyCharacterSets leaves
        // them out of its dialog as well.
        EnableControl(IDC_USER_FONT_MODIFY, bitmap && !IsDbcsCodePage(codePages.source));
        SetControlText(IDC_USER_FONT_SCREEN_FONT, GetScreenFontText(*this, font));

        EnableControls({IDC_USER_FONT_POINT_SIZE_LABEL, IDC_USER_FONT_POINT_SIZE}, bitmap);
        EnableControls({IDC_USER_FONT_HORIZONTAL_LABEL, IDC_USER_FONT_HORIZONTAL}, !bitmap);
        // Clears the mark and tests it in one step, so the size fields are rewritten once for each
        // request and not at every update.
        if (std::exchange(sizesDirty, false)) ShowSizes();
    }

    void ShowSizes() {
        // Only a bitmap font comes in sizes.
        pointSizeList.ResetContent();
        if (font.IsBitmap()) {
            pointSizeList.AddStrings({"4", "5", "6", "7", "8", "9", "10", "10.5", "11", "12", "14", "16", "18", "20",
                                      "24", "28", "36", "48", "72"});
        }
        // Clamps a size that came with the font and never passed through the field.
        SetPointSize(font.GetBaseSize());
        // A bitmap font has no horizontal scaling, so a ratio left over from the scalable format
        // is set back to 1.
        font.SetHorizontalRatio(font.IsBitmap() ? 1 : LimitRatio(font.GetHorizontalRatio()));
        font.SetVerticalRatio(LimitRatio(font.GetVerticalRatio()));

        SelectOrSetText(pointSizeList, FormatOneDecimal(font.GetBaseSize()));
        SetControlText(IDC_USER_FONT_HORIZONTAL, FormatPercent(font.GetHorizontalRatio()));
        SetControlText(IDC_USER_FONT_VERTICAL, FormatPercent(font.GetVerticalRatio()));
    }

    void SetPointSize(double points) { font.SetBaseSize(std::clamp(points, kSmallestPointSize, kLargestPointSize)); }

    void FillCharsetList() {
        // The enumeration is done once and kept, since the list is refilled at each switch of
        // format.
        if (scalableCharsets.IsEmpty()) scalableCharsets = EnumerateCharsets(false);
        for (const u8 offered : scalableCharsets) {
            const OString name = GetCharsetName(offered);
            // A character set without a name cannot be shown, so it is not offered.
            if (!name.IsEmpty()) characterSetList.AddStringWithData(name, offered);
        }
        characterSetList.SelectItemData(charset);
    }

    void FillCodePageList() {
        if (bitmapCharsets.IsEmpty()) bitmapCharsets = EnumerateCharsets(true);
        for (const u8 offered : bitmapCharsets) {
            // One character set can have several code pages, and each becomes an item of its own
            // with the set's name in brackets.
            for (const u16 codePage : ListCodePages(offered)) {
                const OString name = GetCodePageName(codePage) + " (" + GetCharsetName(offered) + ')';
                characterSetList.AddStringWithData(name, CodePages::Of(codePage).ToData());
            }
        }
        // The custom sets have to come last and in the order of their collection, because
        // SelectCustomSet works out their position from the end of the list.
        for (const auto& set : characterSets) {
            characterSetList.AddStringWithData(set->name, CodePages{0, set->sourceCodePage}.ToData());
        }

        const bool found =
            codePages.IsCustomSet() ? SelectCustomSet() : characterSetList.SelectItemData(codePages.ToData());
        // When the former choice is not on offer, the system's code page is tried, and then the
        // first item.
        if (!found && !characterSetList.SelectItemData(GetSystemCodePages().ToData())) characterSetList.SetCurSel(0);
        // Reads the selection back, since one of the fallbacks may have replaced the former
        // choice.
        TakeSelectedCodePages();
    }

    // The list's own search ignores case, in which alone the names of two sets may differ.
    bool SelectCustomSet() {
        const int index = characterSets.FindByName(customSetName);
        if (index < 0) return characterSetList.SelectString(customSetName);
        // With 40 items of which the last 3 are custom sets, the set with index 1 is item 40 - 3 +
        // 1 = 38.
        characterSetList.SetCurSel(characterSetList.GetCount() - characterSets.GetSize() + index);
        return true;
    }

    void TakeSelectedCodePages() {
        // Without a selection the former choice stays in force.
        if (characterSetList.GetCurSel() < 0) return;
        codePages = CodePages::FromData(characterSetList.GetSelectedItemData());
        // Holds the item's text for a built-in code page too, and OnApply stores it as the font's
        // character set.
        customSetName = characterSetList.GetSelectedText();
    }

    static CodePages GetSystemCodePages() { return CodePages::Of(static_cast<u16>(GetACP())); }

    // --- Editing ---

    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDC_USER_FONT_SCALABLE:
            case IDC_USER_FONT_BITMAP:
                if (!command.IsClick()) return kNotHandled;
                // The character set choices of both formats stay untouched here, so switching back
                // brings the former one up again.
                font.type = typeButtons.GetCheckedValue();
                characterSetList.MarkDirty();
                sizesDirty = true;
                return kHandled;
            case IDC_USER_FONT_CHARACTER_SET:
                if (!command.IsSelChange()) return kNotHandled;
                OnCharacterSetChosen();
                return kHandled;
            case IDC_USER_FONT_MODIFY:
                if (command.IsClick()) ModifyCharacterSets();
                return kHandled;
            case IDC_USER_FONT_SELECT:
                if (command.IsClick()) SelectScreenFont();
                return kHandled;
            case IDC_USER_FONT_LOCATION:
                if (!command.IsSelChange()) return kNotHandled;
                font.location = locationList.GetSelectedItemData();
                return kHandled;
            case IDC_USER_FONT_POINT_SIZE:
                // The stored size is clamped at once, but the text in the field is left alone
                // until the focus leaves. If 1 arrives on the way to 12, 3 is stored and the 1
                // stays on display.
                if (const auto text = GetEnteredText(pointSizeList, command.code)) SetPointSize(ParseDecimal(*text));
                return RefreshSizesIf(command.code == CBN_KILLFOCUS);
            case IDC_USER_FONT_HORIZONTAL:
                if (command.IsUserChange()) font.SetHorizontalRatio(ParsePercent(GetControlText(command.id)));
                return RefreshSizesIf(command.IsKillFocus());
            default: return kNotHandled;
        }
    }

    // Asks for a rewrite of the size fields only when the user leaves one, so that a half-typed
    // number is not reformatted. An earlier request is kept.
    bool RefreshSizesIf(bool fieldLeft) {
        sizesDirty |= fieldLeft;
        return fieldLeft ? kHandled : kNotHandled;
    }

    void OnCharacterSetChosen() {
        if (font.IsBitmap()) {
            TakeSelectedCodePages();
        } else {
            charset = characterSetList.GetSelectedItemData<u8>();
        }
        // The current screen font may not cover the new character set.
        CheckScreenFont();
    }

    // Hands the single-byte sets to the dialog and takes its selection back. The rows there differ
    // from those of the list, because double-byte sets are skipped.
    void ModifyCharacterSets() {
        ModifyCharacterSetInfo info{.screenFont = font.screenFont, .weight = font.weight, .italic = font.italic};
        for (int i = 0; i < characterSetList.GetCount(); ++i) {
            const u32 data = characterSetList.GetItemData(i);
            if (IsDbcsCodePage(CodePages::FromData(data).source)) continue;
            // Moves along with each kept item up to the list's selection. With a single-byte, a
            // double-byte and a single-byte item and the third selected, it is 0, stays 0 at the
            // skipped item and ends as 1, the index in the shorter list.
            if (i <= characterSetList.GetCurSel()) info.selected = info.names.GetSize();
            info.names.Add(characterSetList.GetItemText(i));
            info.values.Add(data);
        }
        // The dialog gets the page's copy of the sets; the Driver's own collection is not touched
        // before OnApply.
        if (!RunCharacterSetDialog(*this, info, characterSets)) return;

        // The choice is kept as code pages and name, because the refilled list selects by these
        // and not by position.
        if (info.names.IsValidIndex(info.selected)) {
            codePages = CodePages::FromData(info.values.GetAt(info.selected));
            customSetName = info.names[info.selected];
        }
        characterSetList.MarkDirty();
    }

    // --- The screen font ---

    u8 GetScreenCharset() const { return font.IsBitmap() ? GetCharsetOfCodePage(codePages.source) : charset; }

    // Without a face the present screen font stays, so a failed search never clears it.
    void SetScreenFont(const std::optional<LOGFONTW>& face) {
        if (!face) return;
        font.screenFont = OString::FromField(face->lfFaceName);
        font.weight = face->lfWeight;
        font.italic = face->lfItalic != 0;
    }

    void CheckScreenFont() {
        const FontStyle style{static_cast<u16>(font.weight), font.italic};
        // Keeps the user's face as long as it exists in this style for the character set. For a
        // bitmap font that set comes from the source page, since the code page of a custom set is
        // 0.
        if (FontEnumerator().FaceExists(MakeLogFont(font.screenFont, style, GetScreenCharset()))) return;
        // Weight and italics follow the face that was found, which may differ from the style asked
        // for.
        SetScreenFont(ChooseScreenFont(style, GetScreenCharset()));
    }

    void SelectScreenFont() {
        ScreenFontSelect choice{
            .kindFilter = FontEnumerator::kOnlyVector,
            .orientationFilter = FontEnumerator::kHorizontal,
            .charsets = {GetScreenCharset()},
            .sampleSize = kFontSampleSize,
            .face = font.screenFont,
            .weight = font.weight,
            .italic = font.italic,
            .width = font.GetNominalWidth(),
        };
        // The choice is a separate record, so a cancelled dialog changes nothing in the font.
        if (!RunDisplayFontDialog(*this, choice)) return;
        font.screenFont = choice.face;
        font.weight = choice.weight;
        font.italic = choice.italic;
        font.SetNominalWidth(choice.width);
    }

    // --- Ending ---

    bool Validate() override {
        // A restricted page closes without any checks, and OnApply then writes nothing.
        if (IsRestricted()) return true;

        font.name = GetControlText(IDC_USER_FONT_NAME).TrimWhitespace();
        font.description = GetControlText(IDC_USER_FONT_DESCRIPTION).TrimWhitespace();
        // A field that the policy does not use is empty.
        const FontCheckRecord names{
            .type = font.type,
            .location = HasModules() ? font.location : 0,
            .id = GetControlText(IDC_USER_FONT_ID).TrimWhitespace(),
            .fileName = GetControlText(IDC_USER_FONT_FILE_NAME).TrimWhitespace(),
        };
        if (!font.HasName() || !IsComplete(names)) {
            MessageBox(IDS_USER_FONT_INCOMPLETE, IDS_USER_FONT_INCOMPLETE_CAPTION, MB_ICONERROR);
            return false;
        }
        // The list is looked at only after the Driver has accepted the printer's names.
        return TakePrinterNames(names) && MakeRoomInList();
    }

    // Either the ID or the file name is enough if the policy says so. Otherwise each one that the
    // policy uses has to be filled in, and with neither in use nothing is missing.
    bool IsComplete(const FontCheckRecord& names) const {
        if (policy.idOrNameSuffices) return !names.id.IsEmpty() || !names.fileName.IsEmpty();
        return !(policy.usesId && names.id.IsEmpty()) && !(policy.usesFileName && names.fileName.IsEmpty());
    }

    // In the form that the Driver gives them. Tells the user when it refuses them.
    bool TakePrinterNames(const FontCheckRecord& typed) {
        // The check works on a copy, because the Driver writes its own form of the names and any
        // message into the record, and the typed file name is still needed below.
        FontCheckRecord checked = typed;
        if (!driver->ValidateUserFont(checked)) {
            const OString invalid = LoadString(IDS_INVALID_FONT_ID);
            const bool explained = !checked.message.IsEmpty();
            // The Driver's caption is used only together with its message; otherwise the general
            // text serves as both.
            MessageBox(explained ? checked.message : invalid,
                       explained && !checked.caption.IsEmpty() ? checked.caption : invalid, MB_ICONERROR);
            return false;
        }
        if (policy.usesId) font.fontId = checked.id;
        // An empty file name from the Driver does not wipe out the typed one.
        if (policy.usesFileName) font.fileName = checked.fileName.IsEmpty() ? typed.fileName : checked.fileName;
        return true;
    }

    // Without a loan of kListedFont the font does not go into the list from here, so there is
    // nothing to check. With one, the font being edited is left out of the comparison, so it may
    // keep its name. For a new font the pointer inside is null and no listed font is left out.
    bool MakeRoomInList() {
        const auto* listed = Borrow(kListedFont);
        return !listed || MakeRoomForName(*this, driver->GetOptionalFonts(), font.name,
                                          [&](const OptionalFont& other) { return &other != *listed; });
    }

    void OnApply() override {
        if (IsRestricted()) return;

        font.provider = LoadString(IDS_FONT_USER_DEFINED);
        font.category = OptionalFont::Category::kCustom;
        if (font.IsBitmap()) {
            font.characterSet = customSetName;
            font.codePage = codePages.codePage;
            font.sourceCodePage = codePages.source;
            // Only a bitmap font carries an encoding table. The other branch empties it, since the
            // font may have been a bitmap one before.
            font.encodingTable = BuildEncodingTable();
        } else {
            font.characterSet = characterSetList.GetSelectedText();
            font.codePage = font.sourceCodePage = static_cast<u16>(CharsetToCodePage(charset));
            font.encodingTable.RemoveAll();
        }
        *Borrow(kSharedOptionalFont) = font;

        RecordCollection<CustomCharacterSet>& driverSets = driver->GetCustomCharacterSets();
        // Assigns only when the contents differ, so an OK without changes to the sets leaves the
        // Driver's collection alone.
        if (characterSets.ComputeHash(0) != driverSets.ComputeHash(0)) driverSets = characterSets;
    }

    // A custom set is looked up in the page's copy, which also has the sets that were changed
    // while this page was open.
    WordArray BuildEncodingTable() const {
        return codePages.IsCustomSet() ? characterSets.GetEncodingTable(customSetName)
                                       : BuildCodePageToUnicodeTable(codePages.codePage);
    }

    const char* GetHelpTopic() const override { return "/base/Fonts_UserDefined_Optional.html"; }

    UValueButtonGroupOf<FontType> typeButtons;
    UComboBox characterSetList;
    UComboBox locationList;
    UComboBox pointSizeList;
    // Starts as true so that the first update fills the size fields.
    bool sizesDirty = true;

    FontPolicy policy;
    OptionalFont font;
    CustomCharacterSetList characterSets;
    // Each format keeps its own choice while the other is shown.
    u8 charset = CodePageToCharset(GetACP());
    ByteArray scalableCharsets;
    CodePages codePages = GetSystemCodePages();
    OString customSetName;
    ByteArray bitmapCharsets;
};

}  // namespace

bool DescribeUserDefinedFont(const UPage& parent, OptionalFont& font) {
    return parent.DoModal("*:FONTS/^CUSTOMFONTS", DialogProc<OptionalFontEditPage>, kSharedOptionalFont, font) == IDOK;
}

// The listed pointer is compared by address, so it has to point to the element in the Driver's
// list and not to a copy; null stands for a new font.
bool RunUserDefinedFontDialog(const UPage& parent, OptionalFont& font, const OptionalFont* listed) {
    // The loan has to outlive the dialog, because the page borrows it when the user presses OK.
    const SharedObjectLoan loan = parent.GetDriver().Lend(kListedFont, listed);
    return DescribeUserDefinedFont(parent, font);
}
