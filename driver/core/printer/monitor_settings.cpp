// The settings that govern network communication and access.
#include "core/library/platform.h"
#include "core/printer/monitor_client.h"
#include "core/settings/printer_settings_key.h"
#include "core/settings/setting_keys.h"
#include "core/settings/user_identity.h"

namespace {

constexpr char kLocalAccessLevel[] = "Settings:Local Access Level";
constexpr char kNetworkAccessLevel[] = "Settings:Network Access Level";
constexpr char kServerSharing[] = "Settings:Configuration Sharing";

// These belong to this computer, and are never shadowed.
constexpr char kNetworkCommunication[] = "NETWORK:Network Communication";
constexpr char kTcpEnabled[] = "NETWORK:TCP Enabled";
constexpr char kConnectionTimeout[] = "NETWORK:Connection Timeout";
constexpr char kConnectionRetries[] = "NETWORK:Connection Retries";
constexpr char kServerAddressOverride[] = "NETWORK:Server Address Override";
constexpr char kServerAddress[] = "NETWORK:Server Address";
constexpr char kShadowBlocked[] = "USER:Printers/[PRINTER]/Shadow Blocked";
constexpr char kClientSharing[] = "USER:Printers/[PRINTER]/Configuration Sharing";

constexpr u32 kDefaultConnectionTimeout = 1000;
constexpr u32 kDefaultConnectionRetries = 2;

PrinterSettingsKey Unshadowed(const OString& printerName) { return PrinterSettingsKey(printerName).WithoutShadow(); }

int ReadAccessLevel(const OString& printerName, const char* key) {
    const AccessLevel fallback = IsNtPlatform() ? kAccessPowerUser : kAccessUser;
    return static_cast<int>(PrinterSettingsKey(printerName).GetDword(key, fallback));
}

}  // namespace

int MonitorClient::GetEffectiveAccessLevel() {
    if (!PrinterSettingsKey(printerName).IsRemote()) return GetLocalAccessLevel();
    // Without sharing, a client changes only its own copy of the settings.
    return IsConfigurationSharingEnabled() ? GetNetworkAccessLevel() : kAccessGuest;
}

int MonitorClient::GetLocalAccessLevel() const {
    const int level = ReadAccessLevel(printerName, kLocalAccessLevel);
    // Windows 9x knows no higher level, so asking for one would lock everybody out.
    return IsNtPlatform() ? level : std::min<int>(level, kAccessUser);
}

void MonitorClient::SetLocalAccessLevel(int level) { PrinterSettingsKey(printerName).SetInt(kLocalAccessLevel, level); }

int MonitorClient::GetNetworkAccessLevel() const { return ReadAccessLevel(printerName, kNetworkAccessLevel); }

void MonitorClient::SetNetworkAccessLevel(int level) {
    PrinterSettingsKey(printerName).SetInt(kNetworkAccessLevel, level);
}

bool MonitorClient::IsNetworkCommunicationEnabled() const {
    return Unshadowed(printerName).GetBool(kNetworkCommunication, true);
}

void MonitorClient::SetNetworkCommunicationEnabled(bool enabled) {
    Unshadowed(printerName).SetBool(kNetworkCommunication, enabled);
    RequestRestart();
}

bool MonitorClient::IsTcpEnabled() const { return Unshadowed(printerName).GetBool(kTcpEnabled, true); }

void MonitorClient::SetTcpEnabled(bool enabled) {
    Unshadowed(printerName).SetBool(kTcpEnabled, enabled);
    RequestRestart();
}

u32 MonitorClient::GetTcpPort() const { return Unshadowed(printerName).GetDword(kTcpPortKey, kDefaultTcpPort); }

void MonitorClient::SetTcpPort(u32 port) {
    Unshadowed(printerName).SetDword(kTcpPortKey, port);
    RequestRestart();
}

u32 MonitorClient::GetConnectionTimeout() const {
    return Unshadowed(printerName).GetDword(kConnectionTimeout, kDefaultConnectionTimeout);
}

void MonitorClient::SetConnectionTimeout(u32 milliseconds) {
    Unshadowed(printerName).SetDword(kConnectionTimeout, milliseconds);
}

u32 MonitorClient::GetConnectionRetries() const {
    return Unshadowed(printerName).GetDword(kConnectionRetries, kDefaultConnectionRetries);
}

void MonitorClient::SetConnectionRetries(u32 retries) { Unshadowed(printerName).SetDword(kConnectionRetries, retries); }

bool MonitorClient::IsServerAddressOverride() const {
    return Unshadowed(printerName).GetBool(kServerAddressOverride, false);
}

void MonitorClient::SetServerAddressOverride(bool overridden) {
    Unshadowed(printerName).SetBool(kServerAddressOverride, overridden);
}

OString MonitorClient::GetServerAddress() const { return Unshadowed(printerName).GetString(kServerAddress); }

void MonitorClient::SetServerAddress(const OString& address) {
    Unshadowed(printerName).SetString(kServerAddress, address);
}

bool MonitorClient::IsConfigurationSharingEnabled() {
    const PrinterSettingsKey key = Unshadowed(printerName);
    if (key.IsRemote() && !key.GetBool(kClientSharing, true)) return false;
    return GetState().configurationSharing;
}

void MonitorClient::SetConfigurationSharing(bool on) {
    const PrinterSettingsKey key(printerName);
    if (key.IsRemote()) {
        key.WithoutShadow().SetBool(kClientSharing, on);
    } else {
        key.SetBool(kServerSharing, on);
        state.configurationSharing = on;
    }
}

bool MonitorClient::IsShadowBlocked() const { return Unshadowed(printerName).GetBool(kShadowBlocked, false); }

void MonitorClient::SetShadowBlocked(bool blocked) {
    const PrinterSettingsKey key = Unshadowed(printerName);
    if (blocked) {
        key.SetBool(kShadowBlocked, true);
    } else {
        key.Delete(kShadowBlocked, false);
    }
}
