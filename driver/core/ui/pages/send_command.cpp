#include "core/ui/pages/send_command.h"

#include "core/library/file.h"
#include "core/printer/printer_channel.h"
#include "core/settings/command_text.h"
#include "core/settings/printer_settings.h"
#include "core/ui/controls/button_group.h"
#include "core/ui/controls/edit.h"
#include "core/ui/framework/file_dialog.h"
#include "core/ui/framework/page.h"
#include "core/ui/framework/window_helpers.h"
#include "core/ui/pages/response_text.h"
#include "resources/driver_ids.h"
#include "resources/report_words_ids.h"
#include "resources/send_command_ids.h"

namespace {

// Begins a request for the monitor itself.
constexpr std::string_view kXpmlPrefix = "<xpml>";

constexpr int kResponseMarginPixels = 2;
constexpr LONG kResponseFontTwips = 180;
constexpr CHARFORMATW kResponseFont{.dwMask = CFM_FACE | CFM_SIZE,
                                    .yHeight = kResponseFontTwips,
                                    .bPitchAndFamily = FIXED_PITCH | FF_MODERN,
                                    .szFaceName = L"Lucida Console"};

Bytes ToBytes(const std::string& command) { return AsBytes(command.data(), command.size()); }

class SendCommandPage : public UPage {
    void OnInitDialog() override {
        commandEdit.Attach(this, IDC_SEND_COMMAND_TEXT);
        responseEdit.Attach(this, IDC_RESPONSE_TEXT);
        responseEdit.SetBackgroundColor(UColor::kLightFace);
        responseEdit.SetLeftMargin(kResponseMarginPixels);
        views.Attach(this, {{IDC_RESPONSE_AS_TEXT, ResponseView::kPlainText},
                            {IDC_RESPONSE_AS_UTF8, ResponseView::kUtf8},
                            {IDC_RESPONSE_AS_HEX, ResponseView::kHexDump}});
        views.SetCheckedValue(ResponseView::kPlainText);
        CollapseResponseArea();
    }

    bool OnCommand(const Command& command) override {
        if (!command.IsClick()) return kNotHandled;
        switch (command.id) {
            case IDC_SEND_AS_JOB: SendAsJob(); break;
            case IDC_SEND_AS_QUERY: SendAsQuery(); break;
            case IDC_RESPONSE_SAVE: SaveResponse(); break;
            case IDC_RESPONSE_CLEAR: response.Clear(); [[fallthrough]];
            case IDC_RESPONSE_AS_TEXT:
            case IDC_RESPONSE_AS_UTF8:
            case IDC_RESPONSE_AS_HEX: ShowResponse(); break;
            default: return kNotHandled;
        }
        return kHandled;
    }

    const char* GetHelpTopic() const override { return "/base/SendPrinterCommand.html"; }

    // The bytes to send. A request for the monitor goes as it is typed, with a NUL.
    std::string ReadCommand() const {
        std::string command = commandEdit.GetText().GetNarrow();
        if (command.starts_with(kXpmlPrefix)) return command + '\0';
        command.resize(ConvertCommandText(PrinterSettings(settings), command.data(), ANSI_CHARSET));
        return command;
    }

    void SendAsJob() {
        PrinterChannel& channel = driver->GetChannel();
        channel.StartJob(driver->GetActionName(Action::kSendCommand));
        channel.Write(ToBytes(ReadCommand()));
        channel.EndJob();
    }

    void SendAsQuery() {
        const std::string command = ReadCommand();
        ByteBuffer answer;
        const bool answered = command.starts_with(kXpmlPrefix)
                                  ? driver->GetMonitor().SendXpmlRequest(command.c_str(), answer) != 0
                                  : AskPrinter(ToBytes(command), answer);
        if (answered && response.Append(answer)) ShowResponse();
    }

    bool AskPrinter(Bytes command, ByteBuffer& answer) {
        if (!driver->VerifyPortStatus(window)) return false;
        PrinterChannel& channel = driver->GetChannel();
        const OString name = LoadString(IDS_SEND_COMMAND_QUERY);
        const int jobId = channel.BeginXpmlQuery(name);
        channel.AddXpmlQuery(name);
        channel.Write(command);
        channel.SendXpmlQuery();
        return channel.RunMonitorQuery(name, jobId, window) && channel.GetXpmlResponse(name, answer);
    }

    void ShowResponse() {
        ExpandResponseArea();
        responseEdit.SetText(FormatResponse(response, views.GetCheckedValue()));
        responseEdit.SetCharFormat(kResponseFont, SCF_ALL);
    }

    void SaveResponse() {
        FileDialog dialog(*this);
        dialog.SetTitle(IDS_RESPONSE_FILE);
        dialog.AddFilter(IDS_FILTER_TEXT_FILES, "*.txt");
        dialog.AddFilter(IDS_FILTER_ALL_FILES, "*.*");
        if (!dialog.Run(FileDialog::kSave)) return;
        const OString path = dialog.GetPath();
        if (!OFile::WriteAll(path, response)) ShowSystemError(path);
    }

    void CollapseResponseArea() {
        collapsedHeight = GetRectInParent(GetDlgItem(IDC_RESPONSE_GROUP)).bottom -
                          GetRectInParent(GetDlgItem(IDC_SEND_COMMAND_DIVIDER)).bottom;
        ShowResponseControls(false);
        MoveBottomEdge(-collapsedHeight);
    }

    void ExpandResponseArea() {
        if (!collapsedHeight) return;
        MoveBottomEdge(std::exchange(collapsedHeight, 0));
        ShowResponseControls(true);
    }

    void ShowResponseControls(bool show) {
        for (HWND item = GetDlgItem(IDC_RESPONSE_GROUP); item && GetDlgCtrlID(item) != IDOK;
             item = ::GetWindow(item, GW_HWNDNEXT)) {
            ShowWindow(item, show ? SW_SHOW : SW_HIDE);
        }
    }

    // The bottom row of buttons goes with it.
    void MoveBottomEdge(int pixels) {
        GrowWindow(window, 0, pixels);
        for (const int id : {IDOK, IDHELP}) OffsetWindow(GetDlgItem(id), 0, pixels);
    }

    UEdit commandEdit;
    UEdit responseEdit;
    UValueButtonGroupOf<ResponseView> views;
    ByteBuffer response;  // All answers since it was last cleared.
    int collapsedHeight = 0;
};

}  // namespace

PageDefinition GetSendCommandDialog() { return {"*:^SEND_COMMAND", DialogProc<SendCommandPage>}; }
