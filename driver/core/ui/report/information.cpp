#include "core/ui/report/information.h"

#include "core/ui/report/information_sections.h"

namespace {

struct Tab {
    u32 titleId;
    void (*build)(ReportPage& report);
};

constexpr Tab kTabs[] = {
    {IDS_INFO_TAB_DRIVER, AddDriverSection},     {IDS_INFO_TAB_SYSTEM, AddSystemSection},
    {IDS_INFO_TAB_MONITOR, AddMonitorSection},   {IDS_INFO_TAB_SOFTWARE, AddSoftwareSection},
    {IDS_INFO_TAB_PORTS, AddPortsSection},       {IDS_INFO_TAB_PRINTERS, AddPrintersSection},
    {IDS_INFO_TAB_MODEL, AddModelSection},       {IDS_INFO_TAB_STOCKS, AddStockSection},
    {IDS_INFO_TAB_BAR_CODES, AddBarCodeSection},
};

class InformationPage : public ReportPage {
    bool BuildReport() override {
        constexpr int kValueColumnPoints = 120;
        SetTitle(IDS_INFO_TITLE);
        for (const Tab& tab : kTabs) {
            AddSection(tab.titleId);
            SetTabStop(kValueColumnPoints);
            tab.build(*this);
        }
        return true;
    }
};

}  // namespace

PageDefinition GetInformationDialog() { return {"*:^INFORMATION", DialogProc<InformationPage>}; }
