#include "core/ui/pages/development.h"

#include "core/model/printer_model.h"
#include "core/printer/printer_channel.h"
#include "core/printer/printer_dc.h"
#include "core/printer/resources/ui_resources.h"
#include "core/ui/controls/edit.h"
#include "core/ui/controls/pop_button.h"
#include "core/ui/framework/page.h"
#include "core/ui/framework/sheet_builder.h"
#include "resources/development_ids.h"
#include "resources/symbology_ids.h"

namespace {

// A flag of the store, off by default, and the check box or menu item that shows it.
struct Switch {
    int id;
    const char* key;
};

constexpr Switch kControlSwitches[] = {
    {IDM_DEV_CACHE_FONT_METRICS, "Settings:Cache Font Metrics"},
    {IDM_DEV_ENUMERATE_PFM_NAMES, "Debug:Enumerate PFM Names"},
    {0, "Debug:Reuse Device Info"},  // Only written back.
};

constexpr Switch kOutputSwitches[] = {
    {IDC_DEV_LOG_ENTRY, "Debug:Log API Entry"},
    {IDC_DEV_LOG_PARAMETERS, "Debug:Log API Parameters"},
    {IDC_DEV_SKIP_BIT_BLIT, "Debug:Skip API BitBlit"},
    {IDC_DEV_SKIP_STRETCH_BLIT, "Debug:Skip API StretchBlit"},
    {IDC_DEV_SKIP_COPY_BITS, "Debug:Skip API CopyBits"},
    {IDC_DEV_SKIP_FILL_PATH, "Debug:Skip API FillPath"},
    {IDC_DEV_SKIP_STROKE_PATH, "Debug:Skip API StrokePath"},
    {IDC_DEV_SKIP_STROKE_AND_FILL, "Debug:Skip API StrokeAndFillPath"},
    {IDC_DEV_SKIP_TEXT_OUT, "Debug:Skip API TextOut"},
    {IDC_DEV_SKIP_OUTPUT, "Debug:Skip API Output"},
    {IDC_DEV_SAVE_BITMAPS, "Debug:API SaveBitmaps"},
};

constexpr Switch kMonitorSwitches[] = {
    {IDC_DEV_LOG_MONITOR_CALLS, "Global:Development/Monitor Log API Calls"},
    {IDC_DEV_SAVE_WRITE_DATA, "Global:Development/Monitor Save Write Data"},
    {IDC_DEV_SAVE_READ_DATA, "Global:Development/Monitor Save Read Data"},
    {IDC_DEV_SAVE_STATUS_COMMAND, "Global:Development/Monitor Save Status Command"},
};

class DevelopmentControlPage : public UPage {
    void OnInitDialog() override {
        menu.Attach(GetUiResources().LoadMenu("*:DEVELOPMENT/CONTROL/MENU"));
        button.Attach(this, IDC_DEV_SWITCHES);
        button.SetMenu(menu.GetSubMenu(0), UPopButton::Direction::kDown);
        for (size_t i = 0; i < values.size(); ++i) values[i] = settings.GetByte(kControlSwitches[i].key, 0);
    }

    void UpdateControls(bool) override {
        for (size_t i = 0; i < values.size(); ++i) menu.CheckItem(kControlSwitches[i].id, values[i]);
    }

    bool OnCommand(const Command& command) override {
        const Switch* chosen = std::ranges::find(kControlSwitches, command.id, &Switch::id);
        if (!command.id || chosen == std::end(kControlSwitches)) return kNotHandled;
        u8& value = values[chosen - kControlSwitches];
        value = !value;
        return kHandled;
    }

    void OnApply() override {
        for (size_t i = 0; i < values.size(); ++i) settings.SetByte(kControlSwitches[i].key, values[i]);
        GetPrinterModel().InvalidateCache();
        UPage::OnApply();
    }

    std::array<u8, std::size(kControlSwitches)> values = {};
    UMenu menu;
    UPopButton button;
};

// A page of check boxes, which themselves hold the values until the sheet applies.
class SwitchesPage : public UPage {
protected:
    explicit SwitchesPage(std::span<const Switch> table) : switches(table) {}

    void OnInitDialog() override {
        for (const auto& [id, key] : switches) SetControlCheck(id, settings.GetBool(key, false));
    }

    void OnApply() override {
        for (const auto& [id, key] : switches) settings.SetBool(key, IsControlChecked(id));
        UPage::OnApply();
    }

private:
    std::span<const Switch> switches;
};

class DevelopmentMonitorPage : public SwitchesPage {
public:
    DevelopmentMonitorPage() : SwitchesPage(kMonitorSwitches) {}
};

class DevelopmentOutputPage : public SwitchesPage {
public:
    DevelopmentOutputPage() : SwitchesPage(kOutputSwitches) {}

private:
    static constexpr char kAddressKey[] = "Global:Development/TCP IP";
    static constexpr char kPortKey[] = "Global:Development/TCP Port";
    static constexpr char kStopKey[] = "Debug:API Stop";
    static constexpr u32 kDefaultPort = 4444;
    static constexpr int kMaxAddressLength = 79;

    void OnInitDialog() override {
        SwitchesPage::OnInitDialog();
        LimitControlText(IDC_DEV_ADDRESS, kMaxAddressLength);
        SetControlText(IDC_DEV_ADDRESS, settings.GetString(kAddressKey, "127.0.0.1").Left(kMaxAddressLength));
        SetControlInt(IDC_DEV_PORT, settings.GetDword(kPortKey, kDefaultPort));
        SetControlInt(IDC_DEV_STOP, settings.GetDword(kStopKey, 0));
    }

    void OnApply() override {
        settings.SetInt(kPortKey, GetControlInt(IDC_DEV_PORT));
        settings.SetString(kAddressKey, GetControlText(IDC_DEV_ADDRESS).Left(kMaxAddressLength));
        settings.SetInt(kStopKey, GetControlInt(IDC_DEV_STOP));
        SwitchesPage::OnApply();
    }
};

template <typename Work>
int MeasureMilliseconds(Work work) {
    const DWORD start = GetTickCount();
    work();
    return static_cast<int>(GetTickCount() - start);
}

class DevelopmentPerformancePage : public UPage {
    static constexpr int kButtonIds[] = {IDC_DEV_RENDERING_TESTS, IDC_DEV_LOCAL_TESTS, IDC_DEV_TOOLS};
    static constexpr int kTabStopPoints = 120;

    void OnInitDialog() override {
        menu.Attach(GetUiResources().LoadMenu("*:DEVELOPMENT/PERFORMANCE/MENU"));
        for (int i = 0; i < std::ssize(buttons); ++i) {
            buttons[i].Attach(this, kButtonIds[i]);
            buttons[i].SetMenu(menu.GetSubMenu(i), UPopButton::Direction::kDown);
        }
        results.Attach(this, IDC_DEV_RESULTS);
        results.SetTabStops({kTabStopPoints});
    }

    bool OnCommand(const Command& command) override {
        if (command.id == IDM_DEV_INVALIDATE_CACHE) {
            GetPrinterModel().InvalidateCache();
        } else if (command.id == IDM_DEV_CLEAR_RESULTS) {
            results.SetText("");
        } else if (const std::optional<int> milliseconds = RunTest(command.id)) {
            OString name = menu.GetItemText(command.id);
            name.Remove('&');
            results.SetText(results.GetText() + name + '\t' + OString::FromInt(*milliseconds) + " ms\r\n");
        } else {
            return kNotHandled;
        }
        return kHandled;
    }

    // Nothing for a command that is no test.
    std::optional<int> RunTest(int command) {
        if (command >= IDM_DEV_RENDERING_TEST_0 && command <= IDM_DEV_RENDERING_TEST_5) {
            const PerformanceTestRequest request = {.test = static_cast<u32>(command - IDM_DEV_RENDERING_TEST_0)};
            return driver->GetChannel().Escape(EscapeCode::kPerformanceTest, AsBytes(request));
        }
        std::optional<PrinterDC> dc;
        switch (command) {
            case IDM_DEV_CREATE_CONTEXT: return MeasureMilliseconds([&] { dc.emplace(*driver); });
            case IDM_DEV_DELETE_CONTEXT: dc.emplace(*driver); return MeasureMilliseconds([&] { dc.reset(); });
            case IDM_DEV_EMPTY_JOB: return MeasureMilliseconds([&] { PrintPage(false); });
            case IDM_DEV_TEXT_JOB: return MeasureMilliseconds([&] { PrintPage(true); });
            default: return std::nullopt;
        }
    }

    void PrintPage(bool withText) const {
        PrinterDC dc(*driver);
        dc.StartDoc("Performance Test");
        dc.StartPage();
        if (withText && dc.Get()) DrawTextLines(dc.Get());
        dc.EndPage();
        dc.EndDoc();
    }

    void DrawTextLines(HDC dc) const {
        constexpr int kLineCount = 36;
        constexpr LOGFONTW kFont = {.lfHeight = 100, .lfFaceName = L"Arial"};
        const UniqueFont font(CreateFontIndirectW(&kFont));
        const ScopedSelect selection(dc, font.Get());
        for (int line = 0; line < kLineCount; ++line) {
            const OString text = LoadString(IDS_SYMBOLOGY_CODE39 + line);
            TextOutW(dc, 0, line * kFont.lfHeight, text.GetWide(), static_cast<int>(text.GetWideView().size()));
        }
    }

    UMenu menu;
    UPopButton buttons[std::size(kButtonIds)];
    UEdit results;
};

}  // namespace

void RunDevelopmentOptions(const UPage& parent) {
    SheetBuilder sheet(parent.GetDriver(), "Development Options");
    sheet.AddPage("*:DEVELOPMENT/CONTROL", DialogProc<DevelopmentControlPage>);
    sheet.AddPage("*:DEVELOPMENT/PERFORMANCE", DialogProc<DevelopmentPerformancePage>);
    sheet.AddPage("*:DEVELOPMENT/OUTPUT", DialogProc<DevelopmentOutputPage>);
    sheet.AddPage("*:DEVELOPMENT/MONITOR", DialogProc<DevelopmentMonitorPage>);
    sheet.Run(parent.GetWindow());
}
