/*
 * Shows one encoding in a modal dialog: its name and description, which the parent hands over, and
 * the font and characters, which are asked from the driver through a printer escape.
 * ReadEncodingTable decodes the binary answer, and the dialog is then resized to fit it. The grid
 * is fitted or removed first and the font row afterwards, because removing the row moves the grid
 * only if it is still visible. All resizing is relative, so the steps add up.
 */
#include "core/fontui/settings/encoding_properties.h"

#include <array>

#include "core/fontui/character_grid.h"
#include "core/library/byte_reader.h"
#include "core/library/drawing.h"
#include "core/model/fonts/log_font.h"
#include "core/printer/escapes.h"
#include "core/ui/framework/page.h"
#include "core/ui/framework/window_helpers.h"
#include "resources/encoding_properties_ids.h"

namespace {

// Carries the columns from ShowEncodingProperties to OnInitDialog, which has no parameter for
// them.
constexpr SharedName<const StringArray> kSharedEncoding{"EncodingProperties"};

// Offsets count from the start of the answer; 0 stands for none.
struct EncodingAnswerHeader {
    // Not used, but it keeps the two offsets at bytes 2 and 4.
    u16 unread;
    u16 fontNameOffset;
    u16 tableOffset;
};
// The header is read straight from the answer's bytes, so padding would shift its fields.
static_assert(sizeof(EncodingAnswerHeader) == 6);
using EncodingAnswerTable = std::array<u16, 256>;

constexpr int kGridColumns = 16;
constexpr int kFirstShownCode = 32;
constexpr int kLastAsciiCode = 127;
constexpr u16 kReplacementCharacter = 0xFFFD;

// Cuts unused codes off the end so that the grid has no empty rows there. If the last 16 of 256
// entries are 0 or the replacement character, the result is 239. The search stops at 127, and gaps
// before the last used code remain.
int FindLastShownCode(const WordArray& characters) {
    int code = characters.GetSize() - 1;
    while (code > kLastAsciiCode && (characters[code] == 0 || characters[code] == kReplacementCharacter)) --code;
    return code;
}

class EncodingPropertiesPage : public UPage {
    void OnInitDialog() override;
    const char* GetHelpTopic() const override { return "/base/EncodingProperties.html"; }

    std::optional<EncodingTable> QueryTable(const OString& encoding) const;
    void SetUpGrid(const WordArray& characters);
    void FitToGrid(int height);
    void RemoveGrid();
    void RemoveFontName();

    int GetBottom(int id) const { return GetRectInParent(GetDlgItem(id)).bottom; }
    void MoveDown(std::initializer_list<int> ids, int pixels);
    void Heighten(std::initializer_list<int> ids, int pixels);
    // Moves the buttons with the lower edge.
    void HeightenDialog(int pixels);

    UCharacterGrid grid;
};

void EncodingPropertiesPage::OnInitDialog() {
    const StringArray& columns = *Borrow(kSharedEncoding);
    const OString name = columns.GetAt(0);
    SetControlText(IDC_ENCODING_NAME, name);
    SetControlText(IDC_ENCODING_DESCRIPTION, columns.GetAt(1));
    grid.Attach(this, IDC_ENCODING_GRID);

    const std::optional<EncodingTable> table = QueryTable(name);
    // Without an answer the dialog keeps its original layout and shows just the name and
    // description set above.
    if (!table) return;
    SetControlText(IDC_ENCODING_FONT, table->fontName);
    if (table->characters.IsEmpty()) {
        RemoveGrid();
    } else {
        SetUpGrid(table->characters);
        FitToGrid(grid.GetPreferredHeight());
    }
    // A tilde marks a name that is not meant for users.
    if (table->fontName.IsEmpty() || table->fontName.StartsWith("~")) RemoveFontName();
}

std::optional<EncodingTable> EncodingPropertiesPage::QueryTable(const OString& encoding) const {
    const UniqueDC printer(CreateDCW(nullptr, driver->GetPrinterName().GetWide(), nullptr, nullptr));
    // The extra byte is the terminating zero, which the escape gets as part of its input: five
    // bytes for "1252".
    const Bytes terminatedName = AsBytes(encoding.GetNarrow(), encoding.GetNarrowBytes().size() + 1);
    ByteBuffer answer;
    if (!QueryEscape(printer.Get(), EscapeCode::kGetEncodingTable, terminatedName, answer)) return std::nullopt;
    return ReadEncodingTable(answer);
}

void EncodingPropertiesPage::SetUpGrid(const WordArray& characters) {
    // Taken from the window's device context, so the font suits the screen and not the printer.
    const LONG height = GetFontHeight(WindowDC(window).Get(), kGridFontSize);
    LOGFONTW font = MakeLogFont("Arial Unicode MS", {}, DEFAULT_CHARSET, height);
    font.lfPitchAndFamily = FF_SWISS;
    grid.SetFonts(font);
    grid.SetTable(characters);
    grid.SetColumns(kGridColumns);
    grid.SetRange(kFirstShownCode, FindLastShownCode(characters));
    grid.SetReadOnly(true);
}

void EncodingPropertiesPage::FitToGrid(int height) {
    if (height < 1) return RemoveGrid();
    // May be negative. A control 200 pixels high with a preferred height of 260 makes the frame,
    // the grid and the dialog grow by 60; with 140 they shrink by 60.
    const int growth = height - GetHeight(GetRectInParent(grid.GetWindow()));
    Heighten({IDC_ENCODING_GRID_FRAME, IDC_ENCODING_GRID}, growth);
    HeightenDialog(growth);
}

void EncodingPropertiesPage::RemoveGrid() {
    // Hides the frame and each sibling after it up to the OK button, in the order of the dialog
    // template. A control that belongs to the grid must therefore stand between these two in the
    // template, and one that should stay must not.
    for (HWND item = GetDlgItem(IDC_ENCODING_GRID_FRAME); item && item != GetDlgItem(IDOK);
         item = ::GetWindow(item, GW_HWNDNEXT)) {
        ShowWindow(item, SW_HIDE);
    }
    // Negative, as the fields' frame lies above the grid's. With lower edges at 100 and 300 the
    // dialog loses 200 pixels and its buttons move up as far.
    HeightenDialog(GetBottom(IDC_ENCODING_FIELDS_FRAME) - GetBottom(IDC_ENCODING_GRID_FRAME));
}

void EncodingPropertiesPage::RemoveFontName() {
    // The distance between two lower edges includes the gap between the rows, so nothing is left
    // of the row.
    const int rowHeight = GetBottom(IDC_ENCODING_FONT) - GetBottom(IDC_ENCODING_DESCRIPTION);
    ShowControls({IDC_ENCODING_FONT_LABEL, IDC_ENCODING_FONT}, false);
    Heighten({IDC_ENCODING_FIELDS_FRAME}, -rowHeight);
    // Looks at the control's own style, because IsWindowVisible also depends on the dialog, which
    // need not be on the screen during OnInitDialog. After RemoveGrid there is nothing left to
    // move.
    if (grid.GetStyle() & WS_VISIBLE) MoveDown({IDC_ENCODING_GRID_FRAME, IDC_ENCODING_GRID}, -rowHeight);
    HeightenDialog(-rowHeight);
}

void EncodingPropertiesPage::MoveDown(std::initializer_list<int> ids, int pixels) {
    for (const int id : ids) OffsetWindow(GetDlgItem(id), 0, pixels);
}

void EncodingPropertiesPage::Heighten(std::initializer_list<int> ids, int pixels) {
    for (const int id : ids) GrowWindow(GetDlgItem(id), 0, pixels);
}

void EncodingPropertiesPage::HeightenDialog(int pixels) {
    GrowWindow(window, 0, pixels);
    MoveDown({IDOK, IDHELP}, pixels);
}

}  // namespace

EncodingTable ReadEncodingTable(Bytes answer) {
    const ByteReader reader(answer);
    // An answer too short for the header counts as one with both offsets 0, and so yields an empty
    // table.
    const EncodingAnswerHeader header = reader.ReadAt<EncodingAnswerHeader>(0).value_or(EncodingAnswerHeader{});
    EncodingTable table;
    if (header.fontNameOffset && header.fontNameOffset < answer.size()) {
        table.fontName = OString::FromBytes(answer.subspan(header.fontNameOffset));
    }
    // All 512 bytes must lie within the answer, so a table at offset 6 needs at least 518. The
    // offset is tested as well, since at 0 a long answer would yield its own header as characters.
    if (const auto characters = reader.ReadAt<EncodingAnswerTable>(header.tableOffset);
        header.tableOffset && characters) {
        table.characters = WordArray(*characters);
    }
    return table;
}

void ShowEncodingProperties(const UPage& parent, const StringArray& columns) {
    parent.DoModal("*:FONTS/ENCODING/PROPERTIES", DialogProc<EncodingPropertiesPage>, kSharedEncoding, columns);
}
