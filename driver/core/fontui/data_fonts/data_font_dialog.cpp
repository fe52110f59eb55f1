/*
 * Runs the controls that the data font dialogs share and settles a clash of names on OK.
 * OnInitDialog borrows the target and must run before the derived page copies it into its working
 * font. UpdateControls fills the controls from that copy once, and OnCommand writes the user's
 * changes into it. Validate gives the copy its final name and removes a namesake from the list, so
 * that OnApply in the derived page has only to store the copy.
 */
#include "core/fontui/data_fonts/data_font_dialog.h"

#include "core/fontui/code_page_list.h"
#include "core/fontui/font_replacement.h"
#include "core/library/code_page.h"
#include "core/model/fonts/data_font_list.h"
#include "resources/code_page_ids.h"
#include "resources/data_font_dialog_ids.h"

namespace {

constexpr int kLongestName = 20;

constexpr ListChoice kAdjustments[] = {
    {IDS_ADJUSTMENT_MINUS_20, -20}, {IDS_ADJUSTMENT_MINUS_10, -10}, {IDS_ADJUSTMENT_NONE, 0},
    {IDS_ADJUSTMENT_PLUS_10, 10},   {IDS_ADJUSTMENT_PLUS_20, 20},
};

constexpr struct {
    u32 codePage;
    const char* name;
} kUnicodeCodePages[] = {{CP_UTF7, "UTF-7"}, {CP_UTF8, "UTF-8"}};

}  // namespace

u8 CodePageToFontCharset(u32 codePage) {
    const u8 charset = GetCharsetOfCodePage(codePage);
    return charset == kNoCharset ? DEFAULT_CHARSET : charset;
}

void DataFontDialog::OnInitDialog() {
    target = Borrow(kSharedDataFont);
    codePages.Attach(this, IDC_CODE_PAGE);
    adjustments.Attach(this, IDC_DATA_FONT_ADJUSTMENT);
    LimitControlText(nameId, kLongestName);
    DisableIfRestricted();
}

void DataFontDialog::UpdateControls(bool initial) {
    // Later calls leave these controls alone, so they do not overwrite what the user is typing.
    if (!initial) return;
    const DataFont& font = GetWorkingFont();
    // A font without a name shows the default one, but the working copy stays nameless until the
    // user types a name or Validate sets it.
    SetControlText(nameId, GetNameOrDefault());
    SetControlCheck(IDC_DATA_FONT_OPTION, font.GetOptionFlag());
    FillCodePageList();
    codePages.SelectItemData(font.GetCodePage());
    adjustments.Fill(kAdjustments);
    adjustments.SelectItemData(font.face.adjustment);
}

void DataFontDialog::AddCodePageItem(const OString& script, const OString& name, u32 codePage) {
    if (IsValidCodePage(codePage)) codePages.AddStringWithData(script + " (" + name + ')', codePage);
}

void DataFontDialog::FillCodePageList() {
    codePages.ResetContent();
    for (const u16 codePage : ListCodePages()) {
        AddCodePageItem(GetCharsetName(GetCharsetOfCodePage(codePage)), GetCodePageName(codePage), codePage);
    }
    // ListCodePages does not include the Unicode pages, so they are added at the end, under the
    // same check for validity.
    for (const auto& [codePage, name] : kUnicodeCodePages) AddCodePageItem("Unicode", name, codePage);
}

OString DataFontDialog::GetNameOrDefault() {
    const OString& name = GetWorkingFont().GetName();
    return name.IsEmpty() ? LoadString(defaultNameId) : name;
}

bool DataFontDialog::OnCommand(const Command& command) {
    DataFont& font = GetWorkingFont();
    if (command.id == nameId) return OnNameCommand(command);

    if (command.id == IDC_CODE_PAGE && command.IsSelChange()) {
        font.SetCodePage(codePages.GetSelectedItemData());
        // Keeps the face in step with the data: 1253 brings the Greek charset, and UTF-8 brings
        // DEFAULT_CHARSET.
        font.face.charset = CodePageToFontCharset(font.GetCodePage());
    } else if (command.id == IDC_DATA_FONT_ADJUSTMENT && command.IsSelChange()) {
        font.face.adjustment = adjustments.GetSelectedItemData<i16>();
    } else if (command.id == IDC_DATA_FONT_OPTION && command.IsClick()) {
        font.SetOptionFlag(IsControlChecked(IDC_DATA_FONT_OPTION));
    } else {
        return kNotHandled;
    }
    return kHandled;
}

bool DataFontDialog::OnNameCommand(const Command& command) {
    if (command.IsUserUpdate()) GetWorkingFont().SetName(GetControlText(nameId));
    if (!command.IsKillFocus()) return kNotHandled;
    // A field that was left empty gets the default name back.
    SetControlText(nameId, GetNameOrDefault());
    return kHandled;
}

bool DataFontDialog::Validate() {
    // OK from a restricted user closes the dialog as a cancel, before any namesake can be removed
    // or anything stored.
    if (IsRestricted()) {
        EndDialog(IDCANCEL);
        return false;
    }
    const OString name = GetNameOrDefault();
    // When the user refuses the replacement, the dialog stays open with the focus on the name, and
    // the list keeps its font.
    if (!MakeRoomFor(name)) {
        SetControlFocus(nameId);
        return false;
    }
    GetWorkingFont().SetName(name);
    return true;
}

bool DataFontDialog::MakeRoomFor(const OString& name) {
    DataFontList& fonts = driver->GetDataFonts();
    // The target is left out by its address, since a listed font would otherwise clash with its
    // own name. Case does not count, so "Label" clashes with "LABEL".
    const DataFont* namesake =
        fonts.FindRecord([&](const DataFont& font) { return &font != target && font.GetName().EqualsNoCase(name); });
    if (!namesake) return true;
    if (!ConfirmReplacement(*this, name)) return false;
    fonts.Remove(namesake);
    return true;
}
