// The dialog that creates or edits an RFID font.
#include "core/fontui/data_fonts/data_font_dialog.h"
#include "core/fontui/font_queries.h"
#include "core/model/fonts/rfid_data_font.h"
#include "core/model/printer_model.h"
#include "core/printer/printer_channel.h"
#include "resources/code_page_ids.h"
#include "resources/data_font_dialog_ids.h"
#include "resources/rfid_dialog_ids.h"

namespace {

constexpr u16 kDecimalFormat = 3;

constexpr ListChoice kFormats[] = {
    {IDS_RFID_FORMAT_TEXT, RfidDataFont::kTextFormat},
    {IDS_RFID_FORMAT_HEXADECIMAL, RfidDataFont::kHexFormat},
    {IDS_RFID_FORMAT_FIELDS, RfidDataFont::kSubTypeFormat},
    {IDS_RFID_FORMAT_DECIMAL, kDecimalFormat},
};

constexpr ListChoice kSegments[] = {
    {IDS_RFID_SEGMENT_ALL, RfidSegment::kAll},         {IDS_RFID_SEGMENT_HEADER, RfidSegment::kHeader},
    {IDS_RFID_SEGMENT_DATA, RfidSegment::kData},       {IDS_RFID_SEGMENT_EPC, RfidSegment::kEpc},
    {IDS_RFID_SEGMENT_TID, RfidSegment::kTid},         {IDS_RFID_SEGMENT_USER, RfidSegment::kUser},
    {IDS_RFID_SEGMENT_CONTROL, RfidSegment::kControl}, {IDS_RFID_SEGMENT_RESERVED, RfidSegment::kReserved},
};

// Edits a copy of the lent RFID font, and the controls are drawn from that copy. UpdateControls
// first fits it to the printer model and then shows its settings again. OnCommand stores a choice
// and marks the lists whose entries depend on it dirty, so that the next update refills them. Some
// of the Show methods also correct the font, where the tag type rules a setting out.
class RfidFontPage : public DataFontDialog {
public:
    RfidFontPage() : DataFontDialog(IDC_RFID_FONT_NAME, IDS_NEW_RFID_FONT) {}

private:
    DataFont& GetWorkingFont() override { return font; }
    void OnInitDialog() override;
    void UpdateControls(bool initial) override;
    bool OnCommand(const Command& command) override;
    void OnApply() override { *GetTarget().AsRfid() = font; }
    const char* GetHelpTopic() const override { return "/base/RFID_Font_Edit.html"; }

    bool OnListCommand(const Command& command);
    void ChooseTagType(u32 tagType);
    // While this is false, the sub-type format is neither offered nor shown as the chosen one.
    bool HasFixedSubType() const { return font.HasStructuredData() && font.GetTagSubType() != RfidSubType::kNone; }
    HDC GetPrinterDC() const { return driver->GetChannel().GetDeviceContext(); }
    ByteBuffer QuerySubTypes() const;

    void ShowTagType();
    void ShowSegment();
    void ShowStartBlock();
    void ShowWriteProtection();
    void ShowFormat();
    void ShowSubType(Bytes subTypeAnswer);
    void ShowData(Bytes subTypeAnswer);

    RfidDataFont font;
    UComboBox tagTypes;
    UComboBox segments;
    UComboBox formats;
    UComboBox subTypes;
};

void RfidFontPage::OnInitDialog() {
    // Has to come first, for it borrows the font that is copied next.
    DataFontDialog::OnInitDialog();
    font = *GetTarget().AsRfid();
    tagTypes.Attach(this, IDC_RFID_FONT_TAG_TYPE);
    segments.Attach(this, IDC_RFID_FONT_SEGMENT);
    formats.Attach(this, IDC_RFID_FONT_FORMAT);
    subTypes.Attach(this, IDC_RFID_FONT_SUB_TYPE);
    // The base class still shows the font's flag in this box, but for an RFID font the user cannot
    // change it.
    EnableControl(IDC_DATA_FONT_OPTION, false);
}

void RfidFontPage::UpdateControls(bool initial) {
    // Precedes everything that is shown, so that the controls present settings already adapted to
    // the model.
    font.ApplyModelDefaults(GetPrinterModel());
    DataFontDialog::UpdateControls(initial);
    ShowTagType();
    ShowSegment();
    ShowStartBlock();
    ShowWriteProtection();
    ShowFormat();
    // One answer serves both the list of sub-types and the data field. It is asked for on each
    // update, because the tag type may have changed since the last one.
    const ByteBuffer subTypeAnswer = QuerySubTypes();
    ShowSubType(subTypeAnswer);
    ShowData(subTypeAnswer);
}

bool RfidFontPage::OnCommand(const Command& command) {
    switch (command.id) {
        case IDC_RFID_FONT_START_BLOCK:
            if (command.IsUserUpdate()) {
                // A number out of range is moved to the nearest end before it is stored: with a
                // limit of 7, an entered 12 becomes 7. The field itself is rewritten by
                // ShowStartBlock.
                font.SetStartBlock(static_cast<u16>(Clamp(GetControlInt(command.id), 0, font.GetStartBlockLimit())));
            }
            return command.IsKillFocus() ? kHandled : kNotHandled;
        case IDC_RFID_FONT_DATA:
            if (command.IsUserUpdate()) font.SetTypeName(GetControlText(command.id));
            return command.IsKillFocus() ? kHandled : kNotHandled;
        case IDC_RFID_FONT_WRITE_PROTECT:
            if (!command.IsClick()) return kNotHandled;
            font.SetWriteProtect(IsControlChecked(command.id));
            return kHandled;
        default: return command.IsSelChange() ? OnListCommand(command) : DataFontDialog::OnCommand(command);
    }
}

bool RfidFontPage::OnListCommand(const Command& command) {
    switch (command.id) {
        case IDC_RFID_FONT_TAG_TYPE: ChooseTagType(tagTypes.GetSelectedItemData()); break;
        case IDC_RFID_FONT_SEGMENT: font.SetSegment(segments.GetSelectedData()); break;
        case IDC_RFID_FONT_FORMAT: font.SetFormatSelector(formats.GetSelectedData()); break;
        case IDC_RFID_FONT_SUB_TYPE:
            font.SetTagSubType(subTypes.GetSelectedItemData());
            // The sub-type decides whether the sub-type format is on offer, so the list of formats
            // has to be filled again.
            formats.MarkDirty();
            break;
        default: return DataFontDialog::OnCommand(command);
    }
    return kHandled;
}

void RfidFontPage::ChooseTagType(u32 tagType) {
    font.SetTagType(tagType, GetPrinterModel());
    // The start block belonged to the previous tag type, so it is not carried over.
    font.ResetStartBlock(GetPrinterModel());
    // Segments and sub-types depend on the tag type directly, and the formats depend on the
    // sub-type. The list of tag types itself keeps its entries, since they come from the printer
    // and its model alone.
    for (UComboBox* list : {&segments, &formats, &subTypes}) list->MarkDirty();
}

// Empty without an answer.
ByteBuffer RfidFontPage::QuerySubTypes() const {
    const u32 tagType = font.GetTagType();
    ByteBuffer answer;
    return QueryEscape(GetPrinterDC(), EscapeCode::kListRfidSubTypes, AsBytes(tagType), answer) ? answer : ByteBuffer();
}

void RfidFontPage::ShowTagType() {
    if (tagTypes.NeedsFill()) {
        const u32 supported = GetRfidTagTypeMask(GetPrinterModel().GetRfidCapabilities());
        tagTypes.ResetContent();
        for (const auto& [tagType, name] : QueryRfidTagTypes(GetPrinterDC())) {
            // Tag types are bits, and one is listed only if the printer names it and the model's
            // mask contains it: of the types 1, 2 and 4, a mask of 5 leaves 1 and 4.
            if (tagType & supported) tagTypes.AddStringWithData(name, tagType);
        }
        tagTypes.Enable(tagTypes.GetCount() > 0);
    }
    tagTypes.SelectItemData(font.GetTagType());
}

void RfidFontPage::ShowSegment() {
    if (segments.NeedsFill()) {
        const u16 offered = GetPrinterModel().GetRfidSegments(font.GetTagType());
        segments.ResetContent();
        for (const auto& [textId, segment] : kSegments) {
            if (segment.As<u16>() & offered) segments.AddStringWithData(textId, segment);
        }
        // A single segment leaves nothing to choose, so the list is disabled. When the model
        // reports no segments at all, the controls keep the state that they had.
        if (offered) EnableControls({IDC_RFID_FONT_SEGMENT_LABEL, IDC_RFID_FONT_SEGMENT}, segments.GetCount() > 1);
    }
    segments.SelectItemData(font.GetSegment());
}

void RfidFontPage::ShowStartBlock() {
    SetControlInt(IDC_RFID_FONT_START_BLOCK, font.GetStartBlock());
    EnableControls({IDC_RFID_FONT_START_BLOCK_LABEL, IDC_RFID_FONT_START_BLOCK},
                   GetPrinterModel().RfidSupportsStartBlock(font.GetTagType()));
}

void RfidFontPage::ShowWriteProtection() {
    const bool supported = GetPrinterModel().RfidSupportsWriteProtect(font.GetTagType());
    // Cleared in the font too, so that a protection chosen for another tag type is not stored with
    // one that lacks it.
    if (!supported) font.SetWriteProtect(false);
    SetControlCheck(IDC_RFID_FONT_WRITE_PROTECT, font.IsWriteProtected());
    EnableControl(IDC_RFID_FONT_WRITE_PROTECT, supported);
}

void RfidFontPage::ShowFormat() {
    if (formats.NeedsFill()) {
        formats.Fill(kFormats);
        // The table holds every format, so the one for sub-types is taken out again while no
        // sub-type is set.
        if (!HasFixedSubType()) formats.DeleteString(formats.FindItemData(RfidDataFont::kSubTypeFormat));
    }
    // The font keeps a sub-type format that is not on offer.
    const u16 format = font.GetFormatSelector();
    // Hexadecimal stands in for it on the screen, because an entry that was removed cannot be
    // selected.
    formats.SelectItemData(format == RfidDataFont::kSubTypeFormat && !HasFixedSubType() ? RfidDataFont::kHexFormat
                                                                                        : format);
}

void RfidFontPage::ShowSubType(Bytes subTypeAnswer) {
    if (subTypes.NeedsFill()) {
        const Array<RfidSubType> listed = ReadRfidSubTypes(subTypeAnswer);
        subTypes.ResetContent();
        for (const RfidSubType& subType : listed) {
            const bool none = subType.code == RfidSubType::kNone;
            // The entry for no sub-type takes its text from the resources, not from the printer's
            // answer.
            subTypes.AddStringWithData(none ? UText(IDS_RFID_NO_SUB_TYPE) : subType.name, subType.code);
        }
        // Without any sub-types the list holds just the entry for none and is disabled. Otherwise
        // a user-defined choice follows those that the printer named.
        if (listed.IsEmpty()) {
            subTypes.AddStringWithData(IDS_RFID_NO_SUB_TYPE, RfidSubType::kNone);
        } else {
            subTypes.AddStringWithData(IDS_CUSTOM, RfidSubType::kUserDefined);
        }
        subTypes.Enable(!listed.IsEmpty());
    }
    subTypes.SelectItemData(font.GetTagSubType());
}

void RfidFontPage::ShowData(Bytes subTypeAnswer) {
    // Drops a name left over from a tag type whose data had a structure.
    if (!font.HasStructuredData()) font.ClearTypeName();
    // The field needs both, data with a structure and an answer from the printer that describes
    // the sub-types.
    const bool shown = font.HasStructuredData() && !subTypeAnswer.empty();
    if (shown) {
        // Applied before the name is read back for display, and the result decides whether the
        // user may edit it.
        const bool editable = font.ApplyTypeName(subTypeAnswer);
        SetControlReadOnly(IDC_RFID_FONT_DATA, !editable);
        SetControlText(IDC_RFID_FONT_DATA, font.GetTypeName());
    }
    ShowControls({IDC_RFID_FONT_DATA_LABEL, IDC_RFID_FONT_DATA}, shown);
    // A hidden field that stayed enabled could still get the focus through the access key of its
    // label, so it is disabled as well.
    EnableControl(IDC_RFID_FONT_DATA, shown);
}

}  // namespace

bool RunRfidFontDialog(const UPage& parent, RfidDataFont& font) {
    // The font has to be lent under kSharedDataFont, the name by which the base class borrows its
    // target. After a cancel it is unchanged, since only OnApply writes to it.
    return parent.DoModal("*:FONTS/^RFID", DialogProc<RfidFontPage>, kSharedDataFont, font) == IDOK;
}
