// The base of every property page and dialog. docs/pages.md shows how to write one.
#pragma once

#include <new>

#include "core/library/numbers.h"
#include "core/model/devmode/devmode_ref.h"
#include "core/printer/driver.h"
#include "core/settings/printer_settings_key.h"
#include "core/ui/framework/control_host.h"

// Sizes are shown in kilobytes of this many bytes.
constexpr u32 kKilobyte = 1024;

// The answers of OnCommand and OnNotify. Only "handled" is followed by a refresh and an update of the Apply button.
constexpr bool kHandled = false;
constexpr bool kNotHandled = true;

// The wParam of PSM_QUERYSIBLINGS.
enum SiblingMessage : u32 {
    kRefreshSiblings = 7000,  // As at the start when lParam is not 0.
    kRefillSiblings = 7001,
    kNotifySiblings = 7002,  // lParam goes to OnSiblingNotify.
};

// A WM_COMMAND.
struct Command {
    int id;
    u16 code;
    LPARAM lParam;  // The control's window; a slider's value; 0 for a menu item.
    bool ownWrite;  // Caused by the page's own setting of a control, not by the user.

    bool IsClick() const { return code == BN_CLICKED; }  // Menu items too.
    // Of a list box or a combo box.
    bool IsSelChange() const { return code == CBN_SELCHANGE; }
    // Every change of an edit's text by the user raises both, in this order.
    bool IsUserUpdate() const { return code == EN_UPDATE && !ownWrite; }
    bool IsUserChange() const { return code == EN_CHANGE && !ownWrite; }
    bool IsKillFocus() const { return code == EN_KILLFOCUS; }
};

// Lives as long as its window. When the Driver's DEVMODE has no part of this model, the page is shown disabled and
// none of its virtual operations but GetHelpTopic run; so inside them `modelPart` is never null.
class UPage : public UControlHost {
public:
    UPage() = default;
    // A page that only lends its services, such as file dialogs, to code that has a window of another kind or none.
    UPage(Driver& owner, HWND ownerWindow);

    Driver& GetDriver() const { return *driver; }
    PrinterModel& GetPrinterModel() const { return driver->GetModel(); }
    UiResources& GetUiResources() const { return driver->GetUiResources(); }
    const PrinterSettingsKey& GetSettings() const { return settings; }
    bool IsRestricted() const { return driver->IsAccessRestricted(); }
    bool IsPropertySheetHost() const { return driver->IsPropertySheetHost(); }
    u32 GetActionFlags(Action action) const { return driver->GetActionFlags(action); }
    // Does nothing when the action is not available or the port fails the check that it needs.
    void ExecuteAction(Action action);

    // --- Texts and lengths (page_texts.cpp) ---

    OString LoadString(u32 textId) const final;
    // Fills in a text whose %s take OStrings and whose %d take numbers.
    template <typename... Arguments>
    OString FormatText(u32 textId, const Arguments&... arguments) const {
        OString text;
        FormatString(text, LoadString(textId).GetWide(), ToFormatArgument(arguments)...);
        return text;
    }
    // Empty for a character set without a name.
    OString GetCharsetName(u8 charset) const;
    // {C}, {C=2001}, {C=2001-2005}: a copyright notice; {R} and {T}: the registered and trademark signs. Any other
    // macro is removed. False when there is none.
    bool ExpandTextMacros(OString& text) const;
    void ExpandWindowTextMacros(HWND control) const;

    MeasurementSystem GetMeasurementSystem() const final;
    OString GetDecimalSeparator() const final;
    OString FormatLength(i32 micrometres) const;
    i32 ParseLength(const OString& text) const;
    OString FormatDotLength(i32 dots, u32 dpi) const;
    OString FormatResolution(u32 xDpi, u32 yDpi) const;
    // At the model's horizontal resolution.
    i32 MicronsToDots(i32 micrometres) const;
    i32 DotsToMicrons(i32 dots) const;
    i32 GetControlLength(int id) const { return ParseLength(GetControlText(id)); }
    bool SetControlLength(int id, i32 micrometres) { return SetControlText(id, FormatLength(micrometres)); }
    i32 GetControlLengthDots(int id) const { return MicronsToDots(GetControlLength(id)); }
    bool SetControlLengthDots(int id, i32 dots) { return SetControlLength(id, DotsToMicrons(dots)); }
    // Adds a speed: the length "per second". Without `data` the item carries the length.
    bool AddComboLength(int id, i32 micrometres, std::optional<u32> data = {});

    // --- Other windows (page_dialogs.cpp, viewers.cpp) ---

    // An empty caption stands for that of the dialog or sheet.
    int MessageBox(const UText& text, const UText& caption, u32 flags) const;
    void ShowError(const UText& text, const UText& caption = {}) const;
    // The subject, such as a file's path, above the system's wording of the error.
    void ShowSystemError(const OString& subject, DWORD error = GetLastError()) const;
    // Yes or No.
    [[nodiscard]] bool Confirm(const UText& question, const UText& caption = {}) const;

    // Gives the dialog's result. After IDCANCEL the Driver's DEVMODE is as it was before.
    int DoModal(const OString& templateName, DLGPROC procedure) const;
    // The same, lending the dialog a record that it takes with Borrow.
    template <typename T>
    int DoModal(const OString& templateName, DLGPROC procedure, SharedName<T> name,
                std::type_identity_t<T>& record) const {
        const SharedObjectLoan loan = driver->Lend(name, record);
        return DoModal(templateName, procedure);
    }
    // The caller destroys the window, unless it goes with this page. Null on failure.
    HWND CreateModelessDialog(const OString& templateName, DLGPROC procedure) const;
    void ShowHelp(const OString& topic) const;
    // Texts, logs and recorded print files open in their own programs, anything else in Notepad.
    static void OpenDocument(const OString& path);
    // For items of the picture window class, which owns the bitmap that it is given.
    bool SetPictureBitmap(int id, u16 resourceId, bool flood);
    bool SetPictureImage(int id, UniqueBitmap bitmap);

protected:
    // --- What a page overrides ---

    // Attaches wrappers and reads settings. The first UpdateControls follows.
    virtual void OnInitDialog() {}
    // Shows the page's data. Runs at the start and after everything that was handled.
    virtual void UpdateControls(bool /*initial*/) {}
    // Neither sees OK, Cancel and Help, nor the sheet's notifications.
    virtual bool OnCommand(const Command& /*command*/) { return kNotHandled; }
    virtual bool OnNotify(int /*id*/, UINT /*code*/, NMHDR* /*header*/) { return kNotHandled; }
    // False keeps the user on the page, which has said why.
    virtual bool Validate() { return true; }
    // A property page's override stores its data and then calls this one.
    virtual void OnApply();
    virtual void OnReset() { driver->OnSheetReset(); }
    virtual bool CanCancel() { return true; }
    // Of what a property page edits; by default, of the DEVMODE. The Apply button follows it.
    virtual u32 GetChecksum();
    virtual void OnSetActive() {}
    virtual bool OnKillActive() { return true; }
    virtual void OnSiblingNotify(u32 /*lParam*/) {}
    virtual void OnTimer(u32 /*timerId*/) {}
    virtual void OnClose() {}
    virtual void OnDestroy() {}
    // A path inside the help file, such as "/base/Fonts.html".
    virtual const char* GetHelpTopic() const { return nullptr; }

    // --- What a page calls (page.cpp) ---

    // The record that the opener of this dialog lent; null when it lent none.
    template <typename T>
    T* Borrow(SharedName<T> name) const {
        return driver->FindSharedObject(name);
    }
    // Does nothing while it is running already, or OnInitDialog is.
    void RefreshControls(bool initial);
    // For a restricted user, keeps all but OK, Cancel and Help disabled, whatever UpdateControls enables.
    void DisableIfRestricted();
    bool IsModified();
    void SetSheetModified(bool modified) const;
    // Reaches every page of the sheet, this one too; a dialog reaches only itself.
    void QuerySiblings(SiblingMessage message, LPARAM lParam = 0) const;
    void NotifySiblings(u32 lParam) const { QuerySiblings(kNotifySiblings, lParam); }
    void EndDialog(int result);
    void SetTimer(u16 id, u32 milliseconds) { ::SetTimer(window, id, milliseconds, nullptr); }
    void KillTimer(u16 id) { ::KillTimer(window, id); }

    Driver* driver = nullptr;
    HWND sheet = nullptr;  // Known from the first activation on; null for a dialog.
    PrinterSettingsKey settings;
    DevModeRef devMode;
    ModelDevModePart* modelPart = nullptr;

private:
    friend INT_PTR PageDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    static const wchar_t* ToFormatArgument(const OString& text) { return text.GetWide(); }
    static int ToFormatArgument(int number) { return number; }

    void Bind(Driver& owner);
    void Initialize(const PROPSHEETPAGEW& record);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessageWhileDisabled(UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleNotify(NMHDR* header);
    bool HandleCommand(const Command& command);
    bool HandleStandardButton(int id);
    void HandleSiblingMessage(WPARAM message, LPARAM lParam);
    INT_PTR Answer(LONG_PTR result) const;
    void AfterHandling();
    void OnHelp() const;
    bool HandleHelpKey() const;

    bool isPropertyPage = false;
    bool refreshing = false;
    bool keptDisabled = false;
    u32 checksum = 0;
    // The window may be destroyed from inside one of the page's handlers, which must find the page still there.
    int runningHandlers = 0;
    bool windowDestroyed = false;
};

// The window takes over the page, which may be null, and deletes it when it is destroyed.
void AttachPage(HWND dialog, UPage* page);
INT_PTR PageDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The dialog procedure of a page class.
template <typename Page>
INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) AttachPage(dialog, new (std::nothrow) Page);
    return PageDialogProc(dialog, message, wParam, lParam);
}

// As UPage::DoModal. IDCANCEL also when the dialog cannot be shown.
int RunModalDialog(Driver& driver, HWND parent, const OString& templateName, DLGPROC procedure);
