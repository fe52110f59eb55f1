// A dialog window with its control wrappers, and helpers for the items that need no wrapper.
#pragma once

#include <optional>
#include <vector>

#include "core/printer/resources/length_format.h"
#include "core/ui/controls/object.h"
#include "core/ui/framework/ui_text.h"

class UControl;

// The id of the up-down control that belongs to an edit.
constexpr int GetSpinnerId(int editId) { return editId | 0x4000; }

// Operations on an item that does not exist do nothing and answer false, 0 or an empty text.
class UControlHost : public UObject {
public:
    HWND GetWindow() const { return window; }
    HWND GetDlgItem(int id) const { return ::GetDlgItem(window, id); }

    virtual OString LoadString(u32 /*textId*/) const { return {}; }
    virtual MeasurementSystem GetMeasurementSystem() const { return MeasurementSystem::kLocale; }
    virtual OString GetDecimalSeparator() const { return "."; }

    // The host does not own its wrappers; they are members of the page.
    void RegisterControl(UControl* control);
    void UnregisterControl(UControl* control) { std::erase(controls, control); }
    UControl* FindControl(int id) const;
    void ClearDirtyControls();
    // Offers a message to the wrappers. False ends it.
    bool PreRouteMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Edits notify of the program's writes as they do of typing. While the result lives, they count as the program's.
    ScopedValue<bool> MarkOwnWrites() { return {ownWrite, true}; }
    bool IsOwnWrite() const { return ownWrite; }

    bool ShowControl(int id, bool show);
    void ShowControls(std::initializer_list<int> ids, bool show);
    bool EnableControl(int id, bool enable);
    void EnableControls(std::initializer_list<int> ids, bool enable);
    // The items from `fromId` to `toId` in tab order (0: the first, the last), except OK, Cancel and Help.
    void EnableAllControls(bool enable, int fromId = 0, int toId = 0);
    bool SetControlFocus(int id);

    bool SetControlText(int id, const UText& text);
    OString GetControlText(int id) const;
    bool LimitControlText(int id, int maxLength);
    bool SetControlReadOnly(int id, bool readOnly);
    bool SetControlSel(int id, int start, int end);

    i32 GetControlInt(int id) const;
    void SetControlInt(int id, i32 value);
    // Gives the edit a spinner if it has none.
    void SetSpinRange(int id, i32 low, i32 high);
    void SetSpinStep(int id, u16 step);

    bool SetControlCheck(int id, int state);
    bool IsControlChecked(int id) const;

    int GetComboCount(int id) const;
    bool ResetCombo(int id);
    bool SetComboSel(int id, int index);
    int GetComboSel(int id) const;  // -1 without a selection.
    u32 GetComboSelData(int id) const;
    // False, with the selection left alone, when no item has the data.
    bool SelectComboData(int id, u32 data);
    bool AddComboString(int id, const OString& text, u32 data);
    // Without `data` the item carries its text id.
    bool AddComboText(int id, u32 textId, std::optional<u32> data = {});

    // Each gives the previous value.
    u32 SetProgressRange(int id, u16 low, u16 high);
    u32 SetProgressPos(int id, u16 position);

protected:
    // For owner-drawn items that no wrapper draws.
    virtual bool OnDrawItem(DRAWITEMSTRUCT* /*item*/) { return false; }

    HWND window = nullptr;

private:
    bool TellControl(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT AskControl(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    UControl* FindControlOfWindow(HWND control) const;
    void SwitchToPopButtonUnderCursor();

    std::vector<UControl*> controls;
    bool ownWrite = false;
};
