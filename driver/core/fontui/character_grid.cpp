/*
 * Paints a range of character codes as rows of cells, lets the mouse select among them, and
 * reports mouse and draw events to the dialog. The array of cells is the shared state: selection
 * and character changes set a cell's dirty flag, and PaintDirtyCells draws the flagged cells in
 * the range and clears the flags. Painting and hit testing both take their rectangles from the
 * same Lattice, so a click lands on what was drawn. The mouse handlers notify first and change the
 * selection afterwards.
 */
#include "core/fontui/character_grid.h"

#include "core/fontui/cell_frame.h"
#include "core/library/drawing.h"
#include "core/ui/framework/control_host.h"

namespace {

constexpr int kTextTop = 3;
constexpr int kRowPadding = 5;
constexpr POINT kNowhere{-1, -1};

void DrawCellText(HDC dc, const RECT& rect, const OString& text, COLORREF color) {
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_CENTER);
    SetTextColor(dc, color);
    // Clipped, because a neighbour is not repainted with this cell.
    ExtTextOutW(dc, (rect.left + rect.right) / 2, rect.top + kTextTop, ETO_CLIPPED, &rect, text.GetWide(),
                text.GetLength(), nullptr);
}

bool ReplaceFont(UniqueFont& font, const LOGFONTW& description) {
    font.Reset(CreateFontIndirectW(&description));
    return static_cast<bool>(font);
}

// The last `count` digits, so the row label of code 0x120 would be "20".
OString LastHexDigits(int value, int count) { return OString::FromHex(value).Right(count); }

}  // namespace

// An area cut into rows and columns, with the odd pixels spread among them.
class UCharacterGrid::Lattice {
public:
    Lattice(const RECT& whole, int rowCount, int columnCount) : area(whole), rows(rowCount), columns(columnCount) {}

    // The right and bottom edges are the next cell's left and top, so neighbours share a border.
    // The minimum holds the outermost edge one pixel inside the area.
    RECT GetRect(int row, int column) const {
        return {GetX(column), GetY(row), std::min(GetX(column + 1), area.right - 1),
                std::min(GetY(row + 1), area.bottom - 1)};
    }

private:
    // Scales whole-pixel pitches up to the full extent. With 16 columns in 100 pixels the pitch is
    // 6 and covers 96, so border 8 moves from 48 to 50 and border 16 from 96 to 100. An area with
    // less than a pixel for each part has pitch 0, and the early result avoids a zero divisor.
    static LONG GetBorder(int number, int count, int start, int extent) {
        const int pitch = extent / count;
        return pitch > 0 ? MulDiv(pitch * number + start, extent, pitch * count) : start;
    }
    LONG GetX(int column) const { return GetBorder(column, columns, area.left, GetWidth(area)); }
    LONG GetY(int row) const { return GetBorder(row, rows, area.top, GetHeight(area)); }

    RECT area;
    int rows;
    int columns;
};

// The font of a new window DC serves cells and headers until a caller sets others.
UCharacterGrid::UCharacterGrid() {
    LOGFONTW font{};
    GetObjectW(GetCurrentObject(WindowDC().Get(), OBJ_FONT), sizeof font, &font);
    SetFonts(font);
}

void UCharacterGrid::SetTable(const WordArray& table) {
    cells.RemoveAll();
    for (const u16 character : table) cells.Add({.character = character});
}

// Only flags the cell; the next PaintDirtyCells shows it.
void UCharacterGrid::SetCell(int row, int column, u16 character) {
    const int index = GetIndex(row, column);
    if (index < 0) return;
    cells[index].character = character;
    cells[index].dirty = true;
}

// With the default range, row 1 and column 2 give 32 + 16 + 2 = 50. The column needs its own upper
// limit, because column 16 would otherwise pass for the first cell of the next row.
int UCharacterGrid::GetIndex(int row, int column) const {
    const int index = first + row * columns + column;
    return row >= 0 && column >= 0 && column < columns && cells.IsValidIndex(index) ? index : -1;
}

// The edges are inclusive on all sides, so a point on a shared border goes to the cell that is
// scanned first, the left or upper one. A position in the last row may lie past the table, and
// then gives -1 as well.
int UCharacterGrid::HitTest(POINT point) const {
    const Lattice lattice = GetCellLattice();
    for (int row = 0; row < GetRowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const RECT rect = lattice.GetRect(row, column);
            if (point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom) {
                return GetIndex(row, column);
            }
        }
    }
    return -1;
}

DWordArray UCharacterGrid::GetSelection() const {
    DWordArray flags;
    for (const Cell& cell : cells) flags.Add(cell.selected);
    return flags;
}

// An unchanged state leaves the cell clean, which spares repainting it while a drag sets the whole
// range again and again.
void UCharacterGrid::SetSelected(int index, bool selected) {
    if (!cells.IsValidIndex(index) || cells[index].selected == selected) return;
    cells[index].selected = selected;
    cells[index].dirty = true;
}

// A reversed range shrinks to its first index, so GetRowCount gives at least 1 and the lattices
// never divide by zero.
void UCharacterGrid::SetRange(int firstIndex, int lastIndex) {
    first = firstIndex;
    last = std::max(firstIndex, lastIndex);
}

// The cell font has to be selected while its metrics are read. The header row counts as high as a
// cell row, so the default range with headers needs 15 rows.
int UCharacterGrid::GetPreferredHeight() const {
    const WindowDC dc(GetWindow());
    const ScopedSelect font(dc.Get(), cellFont.Get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.Get(), &metrics);
    return (GetRowCount() + (showHeaders ? 1 : 0)) * (metrics.tmHeight + metrics.tmExternalLeading + kRowPadding);
}

bool UCharacterGrid::SetCellFont(const LOGFONTW& font) { return ReplaceFont(cellFont, font); }

bool UCharacterGrid::SetHeaderFont(const LOGFONTW& font) { return ReplaceFont(headerFont, font); }

// Codes 32 to 255 in 16 columns give 223 / 16 + 1 = 14 rows.
int UCharacterGrid::GetRowCount() const { return (last - first) / columns + 1; }

// One row and one column more than the cells have, for the labels.
UCharacterGrid::Lattice UCharacterGrid::GetHeaderLattice() const {
    return {GetClientRect(), GetRowCount() + 1, columns + 1};
}

// Without the header corner's width and height, what remains is divided among the cells alone.
UCharacterGrid::Lattice UCharacterGrid::GetCellLattice() const {
    RECT area = GetClientRect();
    if (showHeaders) {
        const RECT corner = GetHeaderLattice().GetRect(0, 0);
        area.left += GetWidth(corner);
        area.top += GetHeight(corner);
    }
    return {area, GetRowCount(), columns};
}

// The notice goes out before the action is checked, so changes of focus or selection state are
// reported too. SendMessageW returns only after the dialog has handled it, so cells that the
// handler changes are painted below with their new content.
bool UCharacterGrid::OnDrawItem(DRAWITEMSTRUCT* item) {
    Notify(kNotifyRightButton, CharacterGridNotice::kDraw, 0, kNowhere);
    if (item->itemAction != ODA_DRAWENTIRE) return false;
    // A full redraw cannot rely on what is still on the screen, so even clean cells are drawn.
    for (Cell& cell : cells) cell.dirty = true;
    if (showHeaders) PaintHeaders(item->hDC);
    PaintDirtyCells(item->hDC);
    return true;
}

void UCharacterGrid::PaintHeaders(HDC dc) const {
    // DrawCellText leaves its text mode, alignment and color in the DC; this restores them, and
    // the font, at the end.
    const ScopedDCState state(dc);
    SelectObject(dc, headerFont.Get());
    const Lattice lattice = GetHeaderLattice();
    const COLORREF lightEdge = BlendColors(headerColors.back, GetSysColor(COLOR_BTNFACE));
    const auto drawHeader = [&](int row, int column, const OString& label) {
        const RECT rect = lattice.GetRect(row, column);
        DrawCellFrame(dc, rect, lightEdge, headerColors.back, UColor::kBlack);
        DrawCellText(dc, rect, label, headerColors.text);
    };
    drawHeader(0, 0, {});
    for (int column = 0; column < columns; ++column) drawHeader(0, column + 1, LastHexDigits(column, 1));
    // The label is the code of the row's first cell: row 3 of the default range starts at 32 + 48
    // = 80, shown as "50".
    for (int row = 0; row < GetRowCount(); ++row) drawHeader(row + 1, 0, LastHexDigits(first + row * columns, 2));
}

void UCharacterGrid::PaintDirtyCells(HDC dc) {
    const ScopedDCState state(dc);
    SelectObject(dc, cellFont.Get());
    const Lattice lattice = GetCellLattice();
    for (int row = 0; row < GetRowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const int index = GetIndex(row, column);
            // Reads and clears the flag in one step. Cells outside the range are not visited and
            // stay dirty until they come into it.
            if (index >= 0 && std::exchange(cells[index].dirty, false)) {
                DrawCell(dc, lattice.GetRect(row, column), cells[index]);
            }
        }
    }
}

void UCharacterGrid::DrawCell(HDC dc, const RECT& rect, const Cell& cell) const {
    const Colors& colors = cell.selected ? selectedColors : normalColors;
    const COLORREF gridLine = BlendColors(GetSysColor(COLOR_BTNFACE), UColor::kBlack, 3, 1);
    // Outer color and fill are the same, so the grid line appears only on the right and bottom,
    // and neighbours do not double it.
    DrawCellFrame(dc, rect, colors.back, colors.back, gridLine);
    if (cell.character != 0) DrawCellText(dc, rect, OString(static_cast<wchar_t>(cell.character)), colors.text);
}

// Ctrl toggles one cell and leaves the anchor alone. Shift extends from the old anchor, so in
// replace mode a click on 65 and a Shift-click on 70 select 65 to 70. A plain click moves the
// anchor; its toggle decides the state that a drag spreads in toggle mode, while replace mode
// selects the cell regardless.
bool UCharacterGrid::OnLButtonDown(u32 keys, POINT point) {
    Notify(kNotifyLeftButtonDown, CharacterGridNotice::kLeftButtonDown, keys, point);
    if (!CanSelect()) return true;
    current = HitTest(point);
    if (current < 0) return true;

    // Keeps the moves coming when the mouse leaves the grid, and marks the drag as begun here,
    // which OnMouseMove checks.
    SetCapture(GetWindow());
    if (keys & MK_CONTROL) {
        ToggleSelected(current);
    } else {
        if (!(keys & MK_SHIFT)) {
            anchor = current;
            ToggleSelected(anchor);
        }
        SelectFromAnchor();
    }
    PaintDirtyCells(WindowDC(GetWindow()).Get());
    return true;
}

bool UCharacterGrid::OnMouseMove(u32 keys, POINT point) {
    Notify(kNotifyMouseMove, CharacterGridNotice::kMouseMove, keys, point);
    if (!CanSelect() || !(keys & MK_LBUTTON) || GetCapture() != GetWindow()) return true;
    const int previous = std::exchange(current, HitTest(point));
    // Without this, a Ctrl drag would flip the cell again with each small move inside it. Outside
    // the cells `current` becomes -1, so coming back counts as entering a new cell.
    if (current < 0 || current == previous) return true;

    if (keys & MK_CONTROL) {
        ToggleSelected(current);
    } else {
        SelectFromAnchor();
    }
    PaintDirtyCells(WindowDC(GetWindow()).Get());
    return true;
}

bool UCharacterGrid::OnLButtonUp(u32 keys, POINT point) {
    Notify(kNotifyLeftButtonUp, CharacterGridNotice::kLeftButtonUp, keys, point);
    if (CanSelect()) ReleaseCapture();
    return true;
}

bool UCharacterGrid::OnRButtonDown(u32 keys, POINT point) {
    Notify(kNotifyRightButton, CharacterGridNotice::kRightButtonDown, keys, point);
    return true;
}

bool UCharacterGrid::OnRButtonUp(u32 keys, POINT point) {
    Notify(kNotifyRightButton, CharacterGridNotice::kRightButtonUp, keys, point);
    return true;
}

// The cells from the anchor to the current one become the whole selection, or in toggle mode take the anchor's state.
void UCharacterGrid::SelectFromAnchor() {
    // The current cell may lie before the anchor, so the two are put in order first.
    const auto [low, high] = std::minmax(anchor, current);
    // Covers the shown rows only; the selection of codes outside the range stays as it is.
    for (int index = first; index < first + GetRowCount() * columns; ++index) {
        const bool inside = index >= low && index <= high;
        if (selectionMode == SelectionMode::kReplace) {
            SetSelected(index, inside);
        } else if (inside) {
            SetSelected(index, IsSelected(anchor));
        }
    }
}

void UCharacterGrid::Notify(u32 maskBit, int code, u32 keys, POINT point) const {
    if (!(notifyMask & maskBit)) return;
    // The receiver casts the NMHDR pointer back to the notice, so `hdr` has to remain its first
    // member. The notice lives on the stack and is valid only during the call.
    CharacterGridNotice notice{
        .hdr = {GetWindow(), static_cast<UINT_PTR>(GetId()), static_cast<UINT>(code)}, .keys = keys, .point = point};
    if (const int index = HitTest(point); index >= 0) {
        notice.character = cells[index].character;
        notice.selected = cells[index].selected;
        // The reverse of GetIndex: index 50 in the default range is 18 cells in, which is row 1
        // and column 2.
        notice.row = (index - first) / columns;
        notice.column = (index - first) % columns;
    } else if (point.x >= 0 && point.y >= 0) {
        // A draw notice comes with the point (-1, -1) and keeps character 0, which tells it from a
        // click beside the cells.
        notice.character = CharacterGridNotice::kNoCharacter;
    }
    SendMessageW(GetOwner()->GetWindow(), WM_NOTIFY, notice.hdr.idFrom, reinterpret_cast<LPARAM>(&notice));
}
