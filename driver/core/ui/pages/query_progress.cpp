#include "core/ui/pages/query_progress.h"

#include "core/model/text_helpers.h"
#include "core/printer/printer_channel.h"
#include "core/ui/framework/page.h"
#include "core/ui/framework/window_helpers.h"
#include "resources/query_progress_ids.h"

namespace {

constexpr u16 kTimerId = 1;
constexpr u32 kTickMilliseconds = 100;
constexpr u32 kTicksPerPoll = 5;
// So that the dialog of a quick query does not just flash.
constexpr DWORD kShortestStayMilliseconds = 1000;

// The monitor ends its answer to a batch with this NUL.
constexpr char kBatchEnd[] = "&#0;";

// Every other status means that the request is done.
enum RequestStatus { kWaiting = 0, kRunning = 1, kFailed = 4 };

class QueryProgressDialog : public UPage {
    void OnInitDialog() override {
        CenterWindow(window, FindVisibleAncestor(window));
        queryId = *Borrow(kSharedQueryId);
        progressTemplate = GetControlText(IDC_QUERY_PROGRESS_TEXT);
        SetControlText(IDC_QUERY_PROGRESS_TEXT, "");
        SetControlText(IDC_QUERY_REQUEST_NAME, "");

        LoadRequests();
        pendingCount = requestIds.GetSize();
        if (requestIds.IsEmpty() || requestNames.GetSize() != requestIds.GetSize()) return PostClose();
        startTime = GetTickCount();
        SetTimer(kTimerId, kTickMilliseconds);
    }

    bool OnCommand(const Command& command) override {
        if (command.id != IDC_QUERY_CANCEL || !command.IsClick()) return kNotHandled;
        PostClose();
        return kHandled;
    }

    // Neither Enter nor Escape may end the dialog behind the monitor's back.
    bool Validate() override { return finished; }
    bool CanCancel() override {
        OnClose();
        return false;
    }

    void OnClose() override {
        // Windows follows WM_CLOSE with an IDCANCEL.
        if (std::exchange(closed, true)) return;
        KillTimer(kTimerId);
        if (!finished) SendAction("cancel");
        EndDialog(finished ? IDOK : IDCANCEL);
    }

    void OnTimer(u32) override {
        ++ticks;
        if (!busy && !finished) {
            // The timer goes on behind the message about a failure.
            const ScopedValue polling(busy, true);
            if (ticks % kTicksPerPoll == 0) PollStatus();
            AdvanceDisplay();
        }
        if (finished && GetTickCount() - startTime >= kShortestStayMilliseconds) PostClose();
    }

    void LoadRequests() {
        const OString request = "<query id='" + queryId + "' get='requests' />" + kBatchEnd;
        ByteBuffer answer;
        if (!driver->GetMonitor().SendXpmlRequest(request.GetNarrow(), answer)) return;
        requestIds.Unpack(answer, StringListForm::kLines, kCodePageUtf8);
        requestNames = AskEachRequest("name");
        SetProgressRange(IDC_QUERY_PROGRESS_BAR, 0, static_cast<u16>(requestIds.GetSize()));
        SetProgressPos(IDC_QUERY_PROGRESS_BAR, 0);
    }

    // Empty when the monitor does not answer.
    StringArray AskEachRequest(const char* property) {
        StringArray questions;
        for (const OString& id : requestIds) {
            questions.Add("<request query='" + queryId + "' id='" + id + "' get='" + property + "' />");
        }
        const OString batch = OString::ToUtf8(questions.Join(";") + kBatchEnd);
        ByteBuffer answer;
        if (!driver->GetMonitor().SendXpmlRequest(batch.GetNarrow(), answer)) return {};
        return SplitString(OString::FromBytes(answer, kCodePageUtf8), ";");
    }

    void SendAction(const char* action) {
        driver->GetMonitor().SendXpmlRequest(("<query id='" + queryId + "' action='" + action + "' />").GetNarrow());
    }

    void PollStatus() {
        const StringArray statuses = AskEachRequest("status");
        const int count = requestIds.GetSize();
        if (statuses.GetSize() < count) return;

        pendingCount = 0;
        for (int i = 0; i < count; ++i) {
            const int status = statuses[i].ToInt();
            if (status == kFailed) {
                // The failed request and those after it stay pending. Were only the pending requests before it
                // counted, the count could be 0 after a Retry, and a poll that the monitor then left unanswered
                // would end the query as a success. So a count of 0 always means that the query has finished, and
                // an unanswered poll has nothing to end.
                pendingCount += count - i;
                return OfferRetry();
            }
            pendingCount += status == kWaiting || status == kRunning;
        }
        finished = pendingCount == 0;
    }

    void OfferRetry() {
        if (MessageBox(IDS_QUERY_FAILED, driver->GetPrinterName(), MB_RETRYCANCEL | MB_ICONEXCLAMATION) == IDRETRY) {
            SendAction("retry");
        } else {
            PostClose();
        }
    }

    // One request at a time, so that each name can be seen.
    void AdvanceDisplay() {
        if (shownIndex >= requestIds.GetSize() - pendingCount) return;
        SetProgressPos(IDC_QUERY_PROGRESS_BAR, static_cast<u16>(++shownIndex));
        if (!requestNames.IsValidIndex(shownIndex)) return;

        const OString progress = FillPlaceholders(
            progressTemplate, {OString::FromInt(shownIndex + 1), OString::FromInt(requestIds.GetSize())});
        SetControlText(IDC_QUERY_REQUEST_NAME, requestNames[shownIndex]);
        SetControlText(IDC_QUERY_PROGRESS_TEXT, progress);
    }

    void PostClose() const { PostMessageW(window, WM_CLOSE, 0, 0); }

    OString queryId;
    StringArray requestIds;
    StringArray requestNames;
    OString progressTemplate;
    DWORD startTime = 0;
    u32 ticks = 0;
    int pendingCount = 0;
    int shownIndex = -1;
    bool busy = false;
    bool finished = false;
    bool closed = false;
};

}  // namespace

PageDefinition GetQueryProgressDialog() { return {"*:^QUERY_PROGRESS", DialogProc<QueryProgressDialog>}; }
