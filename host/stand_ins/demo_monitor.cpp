#include "core/settings/printer_settings_key.h"
#include "core/ui/pages/status_monitoring.h"
#include "host/stand_ins/demo.h"

void UseDemoMonitor(MonitorStandIn& monitor, const OString& printerName) {
    const PrinterSettingsKey key(printerName);
    monitor.Script("name='Configuration Sharing'", [&monitor, key](const std::string&) {
        monitor.configurationSharing = key.GetBool("Settings:Configuration Sharing", true);
        return std::nullopt;
    });

    const OString title = printerName + " Status";
    key.SetString(kStatusWindowTitleKey, title);
    monitor.OfferStatusWindow(title);
}
