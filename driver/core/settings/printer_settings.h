// The general options of a printer: the values under its "Settings:" node.
#pragma once

#include <variant>

#include "core/library/file.h"
#include "core/library/lock.h"
#include "core/library/string_map.h"
#include "core/settings/printer_settings_key.h"

// Reads each value once and keeps it. Setters change only what is kept; Save writes. Threads may share one object.
class PrinterSettings : NonCopyable {
public:
    PrinterSettings() = default;
    explicit PrinterSettings(const PrinterSettingsKey& printerKey) { Attach(printerKey); }

    // Forgets all that was read or set.
    void Attach(const PrinterSettingsKey& printerKey);
    // Writes every value that was set. False when one could not be written.
    bool Save();

    // The stored node as an <options> block. Neither looks at the kept values or changes them.
    void Export(OutputStream& out, const OString& modelName) const;
    // Whether the file held a block for this model or driver.
    bool Import(OFile& file, const OString& modelName, const OString& driverName);

    OString GetString(const OString& name, const OString& fallback) const;
    void SetString(const OString& name, const OString& value);
    u32 GetDword(const OString& name, u32 fallback) const;
    void SetDword(const OString& name, u32 value);
    bool GetBool(const OString& name, bool fallback) const;
    void SetBool(const OString& name, bool value);

    // 0 when there is none.
    char GetFunctionCharacter() const { return Get(kFunctionCharacter).GetNarrow()[0]; }
    void SetFunctionCharacter(char value) { Set(kFunctionCharacter, OString(value)); }
    bool GetDisableCopiesLimit() const { return Get(kDisableCopiesLimit); }
    void SetDisableCopiesLimit(bool value) { Set(kDisableCopiesLimit, value); }
    bool GetOfficeCompatibility() const { return Get(kOfficeCompatibility); }
    void SetOfficeCompatibility(bool value) { Set(kOfficeCompatibility, value); }

    // With the override on, the specifications replace the model's values.
    bool GetSpecificationsOverride() const { return Get(kSpecificationsOverride); }
    void SetSpecificationsOverride(bool value) { Set(kSpecificationsOverride, value); }
    u32 GetXResolution() const { return Get(kXResolution); }
    void SetXResolution(u32 value) { Set(kXResolution, value); }
    u32 GetYResolution() const { return Get(kYResolution); }
    void SetYResolution(u32 value) { Set(kYResolution, value); }
    u32 GetPrintableWidth() const { return Get(kPrintableWidth); }
    void SetPrintableWidth(u32 value) { Set(kPrintableWidth, value); }
    u32 GetTracking() const { return Get(kTracking); }
    void SetTracking(u32 value) { Set(kTracking, value); }
    u32 GetMinimumPageWidth() const { return Get(kMinimumPageWidth); }
    void SetMinimumPageWidth(u32 value) { Set(kMinimumPageWidth, value); }
    u32 GetMaximumPageWidth() const { return Get(kMaximumPageWidth); }
    void SetMaximumPageWidth(u32 value) { Set(kMaximumPageWidth, value); }
    u32 GetMinimumPageLength() const { return Get(kMinimumPageLength); }
    void SetMinimumPageLength(u32 value) { Set(kMinimumPageLength, value); }
    u32 GetMaximumPageLength() const { return Get(kMaximumPageLength); }
    void SetMaximumPageLength(u32 value) { Set(kMaximumPageLength, value); }

    bool GetLogging() const { return Get(kLogging); }
    void SetLogging(bool value) { Set(kLogging, value); }
    bool GetOverwriteLogFiles() const { return Get(kOverwriteLogFiles); }
    void SetOverwriteLogFiles(bool value) { Set(kOverwriteLogFiles, value); }
    bool GetPrintCodeRecording() const { return Get(kPrintCodeRecording); }
    void SetPrintCodeRecording(bool value) { Set(kPrintCodeRecording, value); }
    OString GetLogDirectory() const { return Get(kLogDirectory); }
    void SetLogDirectory(const OString& value) { Set(kLogDirectory, value); }
    OString GetLogFile() const { return Get(kLogFile); }
    void SetLogFile(const OString& value) { Set(kLogFile, value); }

    bool GetMonitorStatus() const { return Get(kMonitorStatus); }
    void SetMonitorStatus(bool value) { Set(kMonitorStatus, value); }
    bool GetMonitorContinuously() const { return GetMonitorStatus() && Get(kMonitorContinuously); }
    void SetMonitorContinuously(bool value) { Set(kMonitorContinuously, value); }
    bool GetVerifyJobComplete() const { return GetMonitorStatus() && Get(kVerifyJobComplete); }
    void SetVerifyJobComplete(bool value) { Set(kVerifyJobComplete, value); }
    bool GetVerifyPageComplete() const { return GetMonitorStatus() && Get(kVerifyPageComplete); }
    void SetVerifyPageComplete(bool value) { Set(kVerifyPageComplete, value); }
    bool GetShowOnError() const { return Get(kShowOnError); }
    void SetShowOnError(bool value) { Set(kShowOnError, value); }
    bool GetShowIcon() const { return Get(kShowIcon); }
    void SetShowIcon(bool value) { Set(kShowIcon, value); }

    // In milliseconds.
    u32 GetSendTimeout() const { return Get(kSendTimeout); }
    void SetSendTimeout(u32 value) { Set(kSendTimeout, value); }
    u32 GetResponseTimeout() const { return Get(kResponseTimeout); }
    void SetResponseTimeout(u32 value) { Set(kResponseTimeout, value); }
    u32 GetActivePollingInterval() const { return Get(kActivePollingInterval); }
    void SetActivePollingInterval(u32 value) { Set(kActivePollingInterval, value); }
    u32 GetIdlePollingInterval() const { return Get(kIdlePollingInterval); }
    void SetIdlePollingInterval(u32 value) { Set(kIdlePollingInterval, value); }

private:
    template <typename T>
    struct Setting {
        const wchar_t* name;
        T fallback;
    };
    using Text = Setting<const wchar_t*>;
    using Number = Setting<u32>;
    using Flag = Setting<bool>;

    static constexpr Text kFunctionCharacter{L"Function Character", L"^"};
    static constexpr Flag kDisableCopiesLimit{L"Disable Copies Limit", false};
    static constexpr Flag kOfficeCompatibility{L"Data Fonts/Office Compatibility", true};
    static constexpr Flag kSpecificationsOverride{L"Specifications/Override", false};
    static constexpr Number kXResolution{L"Specifications/X Resolution", 0};
    static constexpr Number kYResolution{L"Specifications/Y Resolution", 0};
    static constexpr Number kPrintableWidth{L"Specifications/Printable Width", 0};
    static constexpr Number kTracking{L"Specifications/Tracking", 0};
    static constexpr Number kMinimumPageWidth{L"Specifications/Minimum Page Width", 0};
    static constexpr Number kMaximumPageWidth{L"Specifications/Maximum Page Width", 0};
    static constexpr Number kMinimumPageLength{L"Specifications/Minimum Page Length", 0};
    static constexpr Number kMaximumPageLength{L"Specifications/Maximum Page Length", 0};
    static constexpr Flag kLogging{L"Logging/Logging", false};
    static constexpr Flag kOverwriteLogFiles{L"Logging/Overwrite Files", false};
    static constexpr Flag kPrintCodeRecording{L"Logging/Print Code Recording", false};
    static constexpr Text kLogDirectory{L"Logging/Directory", L""};
    static constexpr Text kLogFile{L"Logging/Log File", L""};
    static constexpr Flag kMonitorStatus{L"Status/Monitor Status", false};
    static constexpr Flag kMonitorContinuously{L"Status/Monitor Status Continuously", true};
    static constexpr Flag kVerifyJobComplete{L"Status/Verify Job Complete", false};
    static constexpr Flag kVerifyPageComplete{L"Status/Verify Page Complete", false};
    static constexpr Flag kShowOnError{L"Status/Show On Error", true};
    static constexpr Flag kShowIcon{L"Status/Show Icon", true};
    static constexpr Number kSendTimeout{L"Status/Send Timeout", 30000};
    static constexpr Number kResponseTimeout{L"Status/Response Timeout", 30000};
    static constexpr Number kActivePollingInterval{L"Status/Active Polling Interval", 1000};
    static constexpr Number kIdlePollingInterval{L"Status/Idle Polling Interval", 5000};

    OString Get(Text setting) const { return GetString(setting.name, setting.fallback); }
    u32 Get(Number setting) const { return GetDword(setting.name, setting.fallback); }
    bool Get(Flag setting) const { return GetBool(setting.name, setting.fallback); }
    void Set(Text setting, const OString& value) { SetString(setting.name, value); }
    void Set(Number setting, u32 value) { SetDword(setting.name, value); }
    void Set(Flag setting, bool value) { SetBool(setting.name, value); }

    using Value = std::variant<OString, u32, bool>;
    struct CachedValue {
        Value value;
        bool isSet = false;
    };
    template <typename T, typename Read>
    T GetCached(const OString& name, Read read) const;
    void SetCached(const OString& name, Value value);

    PrinterSettingsKey key;
    mutable StringMap<CachedValue> cache;
    mutable CriticalSectionLock lock;
};
