// A table of characters as a grid of cells with hexadecimal headers, on an owner-drawn dialog item.
#pragma once

#include "core/library/array.h"
#include "core/ui/controls/color.h"
#include "core/ui/controls/control.h"

constexpr u32 kGridFontSize = 90;  // In tenths of a point.

// What the grid sends to its dialog with WM_NOTIFY.
struct CharacterGridNotice {
    // The codes.
    static constexpr int kLeftButtonDown = 5122;
    static constexpr int kLeftButtonUp = 5123;
    static constexpr int kRightButtonDown = 5124;
    static constexpr int kRightButtonUp = 5125;
    static constexpr int kMouseMove = 5126;
    static constexpr int kDraw = 5127;
    static constexpr u16 kNoCharacter = 0xFFFF;

    static const CharacterGridNotice& From(const NMHDR* header) {
        return *reinterpret_cast<const CharacterGridNotice*>(header);
    }

    NMHDR hdr{};
    u16 character = 0;  // Without a cell kNoCharacter, or 0 when the point has a negative coordinate.
    u32 selected = 0;
    u32 keys = 0;
    POINT point{};
    i32 row = -1;  // Both -1 without a cell, which GetIndex answers with -1.
    i32 column = -1;
};

// An index is a character code. Operations on an index outside the table do nothing.
class UCharacterGrid : public UControl {
public:
    enum class SelectionMode { kReplace = 1, kToggle = 2, kNone = 3 };

    // Bits of the notify mask.
    static constexpr u32 kNotifyLeftButtonDown = 1;
    static constexpr u32 kNotifyLeftButtonUp = 2;
    static constexpr u32 kNotifyRightButton = 4;  // Drawing is reported too.
    static constexpr u32 kNotifyMouseMove = 16;

    UCharacterGrid();

    // The Unicode value of each code, 0 for an empty cell. Clears the selection. Changes show after Invalidate.
    void SetTable(const WordArray& table);
    void SetCell(int row, int column, u16 character);
    // Each gives -1 where there is no cell of the table.
    int GetIndex(int row, int column) const;
    int HitTest(POINT point) const;

    // 1 or 0 for each code.
    DWordArray GetSelection() const;
    bool IsSelected(int index) const { return cells.GetAt(index).selected; }
    void SetSelected(int index, bool selected);
    void ToggleSelected(int index) { SetSelected(index, !IsSelected(index)); }

    void SetSelectionMode(SelectionMode mode) { selectionMode = mode; }
    void SetReadOnly(bool isReadOnly) { readOnly = isReadOnly; }
    void SetNotifyMask(u32 mask) { notifyMask = mask; }
    // The grid starts with `firstIndex`, and ends with the row that holds `lastIndex`.
    void SetRange(int firstIndex, int lastIndex);
    void SetColumns(int count) { columns = std::max(count, 1); }
    void ShowHeaders(bool show) { showHeaders = show; }
    int GetPreferredHeight() const;

    bool SetCellFont(const LOGFONTW& font);
    bool SetHeaderFont(const LOGFONTW& font);
    bool SetFonts(const LOGFONTW& font) { return SetCellFont(font) && SetHeaderFont(font); }
    void SetTextColor(UColor color) { normalColors.text = color; }
    void SetBackColor(UColor color) { normalColors.back = color; }
    void SetSelectedTextColor(UColor color) { selectedColors.text = color; }
    void SetSelectedBackColor(UColor color) { selectedColors.back = color; }
    void SetHeaderColor(UColor color) { headerColors.back = color; }

    bool OnDrawItem(DRAWITEMSTRUCT* item) override;

protected:
    bool OnMouseMove(u32 keys, POINT point) override;
    bool OnLButtonDown(u32 keys, POINT point) override;
    bool OnLButtonUp(u32 keys, POINT point) override;
    bool OnRButtonDown(u32 keys, POINT point) override;
    bool OnRButtonUp(u32 keys, POINT point) override;

private:
    struct Cell {
        u16 character = 0;
        bool selected = false;
        bool dirty = true;
    };
    struct Colors {
        COLORREF text;
        COLORREF back;
    };
    class Lattice;

    int GetRowCount() const;
    Lattice GetHeaderLattice() const;
    Lattice GetCellLattice() const;
    void PaintHeaders(HDC dc) const;
    void PaintDirtyCells(HDC dc);
    void DrawCell(HDC dc, const RECT& rect, const Cell& cell) const;
    bool CanSelect() const { return !readOnly && selectionMode != SelectionMode::kNone; }
    void SelectFromAnchor();
    void Notify(u32 maskBit, int code, u32 keys, POINT point) const;

    Array<Cell> cells;
    bool showHeaders = true;
    bool readOnly = false;
    SelectionMode selectionMode = SelectionMode::kReplace;
    u32 notifyMask = 0;
    int first = 32;
    int last = 255;
    int columns = 16;
    int current = -1;  // The cell under the mouse at the last press or move.
    int anchor = 0;    // The cell of the last click without Ctrl and Shift.
    UniqueFont cellFont;
    UniqueFont headerFont;
    Colors normalColors{UColor::kBlack, UColor::kWhite};
    Colors selectedColors{UColor::kWhite, UColor::kBlack};
    Colors headerColors{UColor::kWhite, RGB(0x70, 0x70, 0x70)};
};
