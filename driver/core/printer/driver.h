// The per-printer context. Each entry point makes its own with CreateDplDriver, opens it, and destroys it when done.
#pragma once

#include <memory>

#include "core/library/handles.h"
#include "core/model/plug_in.h"
#include "core/printer/actions.h"
#include "core/printer/monitor_client.h"
#include "core/printer/printer_storage.h"
#include "core/printer/shared_objects.h"
#include "core/printer/user_interface.h"

class CustomCharacterSetList;
class DataFontList;
class DownloadedFontList;
class FontMappingList;
class OFile;
class OptionalFontList;
class OutputStream;
class PresetList;
class PrinterChannel;
class PrinterModel;
class PrinterSettings;
class PropertySet;
class SheetHost;
class StockList;
class UiResources;
struct BridgeChannel;
struct CountsRecord;
struct DalStockInfo;

// An open flag beside the caller's DM_ bits: the sheet belongs to the printer folder.
constexpr u32 kOpenForPrinterFolder = 64;

// The bits of Driver::AddPropertyPages.
constexpr u32 kPagesFontsAndTools = 1;
constexpr u32 kPagesGraphics = 2;
constexpr u32 kPagesPageSetup = 4;
constexpr u32 kPagesCache = 8;

// The last errors of Driver::CheckPortStatus.
constexpr DWORD kErrorPortDisconnected = 0x20000001;
constexpr DWORD kErrorPortTypeNotSupported = 0x20000002;
constexpr DWORD kErrorNoMonitorConnection = 0x20000003;
constexpr DWORD kErrorPortNotBidirectional = 0x20000004;

// The settings that the pages of the status monitoring sheet edit together.
constexpr SharedName<PrinterSettings> kSharedDriverSettings{"DriverSettings"};

// Belongs to the thread that made it. Each group of members is implemented in the file that its heading names.
class Driver : NonCopyable {
public:
    // --- Life cycle and parts (driver.cpp) ---

    Driver();
    // Checks the network and pushes changed settings, unless synchronisation is off.
    virtual ~Driver();

    // Everything below needs an open Driver.
    bool IsOpen() const { return model != nullptr; }
    OString GetPrinterName() const { return printerName; }
    HANDLE GetPrinterHandle() const { return printerHandle; }
    PrinterModel& GetModel() const { return *model; }
    MonitorClient& GetMonitor() { return monitor; }
    PrinterChannel& GetChannel() const { return *channel; }
    UiResources& GetUiResources() const;
    OString LoadUiString(u32 id) const;

    // The working DEVMODE, which the pages edit.
    DEVMODEW* GetDevMode() { return reinterpret_cast<DEVMODEW*>(devMode.data()); }
    // Its state at opening or at the last apply.
    const DEVMODEW* GetDevModeSnapshot() const { return reinterpret_cast<const DEVMODEW*>(snapshot.data()); }

    // Whether the user's access level is too low to change settings. Worked out once.
    bool IsAccessRestricted();
    // From now on saving and destroying neither check the network nor push settings.
    void DisableSync() { noSync = true; }

    template <typename T>
    SharedObjectLoan Lend(SharedName<T> name, std::type_identity_t<T>& object) {
        return {sharedObjects, name.text, const_cast<std::remove_const_t<T>*>(&object)};
    }
    // Null when nothing is lent under the name.
    template <typename T>
    T* FindSharedObject(SharedName<T> name) const {
        void* const* entry = sharedObjects.Lookup(name.text);
        return entry ? static_cast<T*>(*entry) : nullptr;
    }

    // --- Lists (driver_lists.cpp) ---

    DownloadedFontList& GetDownloadedFonts() const;
    DataFontList& GetDataFonts() const;
    FontMappingList& GetFontMappings() const;
    OptionalFontList& GetOptionalFonts() const;
    CustomCharacterSetList& GetCustomCharacterSets() const;
    // These two are loaded on first use, and stored only when they were.
    PresetList& GetPresetList();
    StockList& GetStockList();
    void SetPresetList(const PresetList& source);
    void SetStockList(const StockList& source);
    void ReloadPresets();
    void ReloadStock();
    void StorePresets();
    void StoreStock();
    // Adds or renews the presets of the current settings and of the model's defaults.
    void AddBuiltInPresets();
    void LoadSettings();
    void SaveSettings();

    // --- The default DEVMODE (driver_defaults.cpp) ---

    // Fills the working DEVMODE. False when it took the model's default for want of a stored one.
    bool ReadDefaultDevMode();
    void WriteDefaultDevMode();
    void ExportDefaultPreset(OutputStream& out);
    bool ImportDefaultPreset(OFile& file);

    // --- Settings files (settings_file.cpp); the flags are the sections of settings_file.h ---

    // False when the file could not be written: the thread's last error says why, and the counts are zero.
    bool ExportSettings(const OString& path, u32 flags, CountsRecord* counts = nullptr);
    // Adds to the lists, which only SaveSettings stores. Options, network settings and the default preset are stored
    // at once.
    void ImportSettings(const OString& path, u32 flags, CountsRecord* counts = nullptr);
    // Imports "Defaults.tds" of the library's directory.
    void LoadInstallDefaults();
    // Deletes what is stored of the sections, and imports them from that file.
    void ResetSettings(u32 flags);
    // Sends a file of printer commands as it is, in one job (SendFileToPrinter).
    void SendFile(const OString& path);

    // --- The automation interface (driver_automation.cpp); docs/automation.md gives the results ---

    i32 EnumerateStock(i32 index, DalStockInfo* record, u32 size);
    i32 EnumerateStockByName(const wchar_t* name, DalStockInfo* record, u32 size);
    i32 UpdateStock(const DalStockInfo* record, u32 size);
    bool AddStock(const wchar_t* name);
    bool RemoveStock(i32 index);
    bool RemoveStockByName(const wchar_t* name);
    u32 QueryActionFlags(i32 actionId);
    bool RunAction(HWND owner, i32 actionId);

    // --- Sheets (driver_sheet.cpp) ---

    SheetHost& GetSheetHost() const;
    BridgeChannel& GetBridgeChannel() const;
    // Whether the sheet edits the printer's own defaults rather than one application's settings.
    bool IsPropertySheetHost() const;
    // Gives the number of pages added.
    virtual int AddPropertyPages(u32 pageFlags);
    // The page finds this Driver in the record's lParam.
    PROPSHEETPAGEW MakePageRecord(const DLGTEMPLATE* dialogTemplate, DLGPROC procedure);
    bool AddSheetPage(const PageDefinition& page);
    bool AddAboutPage();
    // Points a set at the manufacturer's section of the model data.
    void InitOemPropertySet(PropertySet& set) const;
    // Whether the sheet should open on the About page.
    bool IsAboutPageDefault() const;
    void DisableAboutDefault() { aboutDefaultAllowed = false; }
    bool OnSheetApply();
    bool OnSheetReset();

    // --- Actions (driver_actions.cpp) ---

    virtual void ExecuteAction(const ActionCaller& caller, Action action);
    virtual u32 GetActionFlags(Action action);
    // Empty for an action without a name.
    virtual OString GetActionName(Action action) const;
    // Sends a file as it is, in one job.
    void SendFileToPrinter(const OString& path);

    // --- The network and the port (driver_network.cpp) ---

    // Asks the user what to do, again and again, while the monitor of a shared printer cannot be reached.
    void CheckNetworkConnection();
    // Whether the printer can answer. The thread's last error says why not.
    [[nodiscard]] bool CheckPortStatus();
    // The same, but tells the user why not and lets them retry.
    [[nodiscard]] bool VerifyPortStatus(HWND owner, const OString& extraText = {});
    // False when there is no block to write, or none was read.
    bool ExportNetworkSettings(OutputStream& out);
    bool ImportNetworkSettings(OFile& file);
    void OpenStatusMonitor(bool show) { RunStatusMonitor("open", show); }
    void CloseStatusMonitor() { RunStatusMonitor("close", false); }
    void ShowStatusMonitor() { RunStatusMonitor("show", true); }
    void HideStatusMonitor() { RunStatusMonitor("hide", false); }

    // --- This library's version resource (driver_version.cpp); texts that it lacks are empty, years 0 ---

    // Reads the resource on first use; false when there is none.
    bool LoadVersionInfo() const;
    OString GetProductVersion() const;
    OString GetProductTag() const;
    OString GetBuildDate() const;
    OString GetScmBranch() const;
    OString GetScmRevision() const;
    OString GetCopyright() const;
    int GetCopyrightFirstYear() const;
    int GetCopyrightLastYear() const;

    // --- What a printer language may add ---

    virtual void OnInstall() {}
    virtual CacheModuleInfo GetCacheModules() { return {}; }
    // Runs the dialog of the language's own dithering method. Gives IDOK or IDCANCEL.
    virtual int ConfigureDither(HWND /*owner*/) { return IDCANCEL; }
    virtual FontPolicy GetDownloadFontPolicy(FontType) { return {}; }
    virtual bool ValidateDownloadFont(FontCheckRecord&) { return true; }
    // Replaces the record's ID by the next one to try: the first for an empty one, and an empty one after the last.
    virtual void SuggestDownloadFontId(FontCheckRecord&) {}
    virtual FontPolicy GetUserFontPolicy(FontType fontType) { return GetDownloadFontPolicy(fontType); }
    virtual bool ValidateUserFont(FontCheckRecord& font) { return ValidateDownloadFont(font); }
    virtual bool HasFontsPageCommand() { return false; }
    // True when it changed the downloaded fonts.
    virtual bool OnFontsPageCommand(HWND /*owner*/) { return false; }

protected:
    // The last step of opening.
    virtual void Initialize();
    void SetChannel(PrinterChannel& commandStream) { channel = &commandStream; }

private:
    friend bool OpenDriver(Driver& driver, HANDLE printer, const DEVMODEW* devModeIn, u32 flags);
    struct Parts;

    void LoadFontLists();
    void RunStatusMonitor(const OString& verb, bool show);
    OString GetVersionText(const OString& key) const;

    // Declared before the parts, which refer to it until they are destroyed.
    std::unique_ptr<PrinterModel> model;
    std::unique_ptr<Parts> parts;
    HANDLE printerHandle = nullptr;
    OString printerName;
    u32 openFlags = 0;
    ByteBuffer devMode;
    ByteBuffer snapshot;
    MonitorClient monitor;
    PrinterChannel* channel = nullptr;
    SharedObjectMap sharedObjects;
    std::optional<bool> accessRestricted;
    bool aboutDefaultAllowed = true;
    bool noSync = false;
};

// `printer` stays the caller's and must outlive the Driver. `flags` are the caller's DM_ bits (devModeIn counts with
// DM_IN_BUFFER) and kOpenForPrinterFolder. After false the Driver can only be destroyed.
[[nodiscard]] bool OpenDriver(Driver& driver, HANDLE printer, const DEVMODEW* devModeIn, u32 flags);
