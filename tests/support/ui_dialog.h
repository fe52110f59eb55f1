// What a user can see and do in one window. See ui_driver.h.
#pragma once

#include <vector>

#include "support/test_support.h"

using Texts = std::vector<OString>;

bool IsOfClass(HWND window, const wchar_t* className);
inline bool IsDialogWindow(HWND window) { return IsOfClass(window, L"#32770"); }
bool IsGroupBox(HWND window);

// A dialog, a sheet or a message box. Ids are looked for on the current page and in embedded panels too. An action on
// a control that is missing, hidden or disabled fails the test and does nothing.
class Dialog {
public:
    explicit Dialog(HWND dialog) : window(dialog) {}

    HWND GetWindow() const { return window; }
    OString GetCaption() const;
    bool IsOpen() const { return !sheetEnded && IsWindowVisible(window); }
    // Of a message box.
    OString GetMessageText() const;
    // Of a file dialog; its filters are the items of kFileTypesId.
    int GetFileNameId() const;
    static constexpr int kFileTypesId = 0x470;

    // --- Looking ---

    bool Has(int id) const;
    HWND GetItem(int id) const;
    bool IsVisible(int id) const;
    bool IsEnabled(int id) const;
    bool HasFocus(int id) const;
    bool IsChecked(int id) const;
    // Of a combo box, what it shows.
    OString GetText(int id) const;
    // The ids of the visible controls that take input and are enabled, without OK, Cancel and Help.
    std::vector<int> GetEnabledControls() const;
    int GetSliderPosition(int id) const;
    // What the procedure of the current page answers to a command of the control, before the dialog manager makes
    // the message's result of it.
    INT_PTR AnswerCommand(int id, int code) const;

    // Lists are combo boxes, list boxes, list views (their first column) and tab controls.
    Texts GetItems(int id) const;
    std::vector<int> GetSelectedIndexes(int id) const;
    Texts GetSelectedItems(int id) const;
    // Of a list view.
    Texts GetRow(int id, int row) const;
    bool IsRowChecked(int id, int row) const;

    // --- Acting ---

    void Click(int id);
    // Clicks a check box or a radio button unless it is in that state.
    void Check(int id, bool checked = true);
    // On a list, these two concern its selection.
    void DoubleClick(int id);
    void RightClick(int id);
    // Replaces the text key by key, and stays in the field.
    void Type(int id, const OString& text);
    // Replaces the text in one go, and stays in the field.
    void Paste(int id, const OString& text);
    // Types, and leaves the field.
    void Fill(int id, const OString& text);
    void LeaveField();
    void PressKey(int id, UINT virtualKey);
    void Select(int id, const OString& item);
    void SelectIndex(int id, int index) { SelectIndexes(id, {index}); }
    // These and no others.
    void SelectIndexes(int id, const std::vector<int>& indexes);
    void CheckRow(int id, int row, bool checked = true);
    void ClickColumn(int id, int column);
    void Slide(int id, int position);

    // False when the window stayed open.
    [[nodiscard]] bool TryOk();
    void Ok();
    void Cancel();
    void WaitUntilClosed();

    // --- Sheets ---

    Texts GetPageTitles() const;
    OString GetPageTitle() const;
    // The current page; the dialog itself when it is no sheet.
    HWND GetPage() const;
    // False when the current page would not be left.
    [[nodiscard]] bool TryOpenPage(const OString& title);
    void OpenPage(const OString& title);
    bool CanApply() const;
    // False when a page refused.
    [[nodiscard]] bool TryApply();
    void Apply();

    // See screenshot.h. Dialogs and pages are taken by themselves, under their titles, as they open.
    void Screenshot(const OString& name = {}) const;

private:
    friend class UiDriver;

    bool IsSheet() const;
    HWND Find(int id) const;
    // Gives the control the focus. Null when the user could not.
    HWND Reach(int id) const;
    HWND ReachText(int id) const;
    bool ClickUnlessPageRefuses(int id);
    void Dismiss();

    HWND window;
    // A sheet stays on the screen until its loop runs again, which is after the script.
    bool sheetEnded = false;
};
