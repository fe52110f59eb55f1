// The channel's queries, which the monitor carries out on the printer. The monitor takes attribute texts as they
// are, without escapes.
#include "core/printer/driver.h"
#include "core/printer/printer_channel.h"
#include "core/settings/printer_info.h"

namespace {

// Compared as text, as the monitor does: "10.0" is older.
constexpr char kFirstVersionTakingQueries[] = "7.0.2";

OString ToId(OString name) {
    name.Replace(" ", "_");
    return name;
}

std::string Utf8(const OString& text) { return std::string(OString::ToUtf8(text).GetNarrowView()); }

void AppendEscaped(std::string& text, Bytes data) {
    for (const u8 byte : data) {
        switch (byte) {
            case '\0': text += "&#0;"; break;
            case '"': text += "&quot;"; break;
            case '&': text += "&amp;"; break;
            case '<': text += "&lt;"; break;
            case '>': text += "&gt;"; break;
            default: text += static_cast<char>(byte);
        }
    }
}

}  // namespace

int PrinterChannel::BeginXpmlQuery(const OString& name) {
    CloseQueryItem();
    queryName = name;
    queryIsJob = driver->GetMonitor().GetMonitorVersion().Compare(kFirstVersionTakingQueries) < 0;
    if (queryIsJob) {
        if (!xpmlOpen) WriteXpmlTag(true);
        return StartJob(ToId(name));
    }
    ClearQueryItems();
    requestId = GetLocalComputerName() + ':' + OString::FromUnsigned(GetTickCount());
    return 1;
}

void PrinterChannel::AddXpmlQuery(const OString& name, const OString& parameters) {
    CloseQueryItem();
    itemOpen = true;
    if (queryIsJob) {
        *this << "<query action='execute' name='" << ToId(name).GetNarrow() << "'>";
    } else {
        items.push_back({.name = name, .parameters = parameters});
        BeginCapture();
    }
}

void PrinterChannel::SendXpmlQuery() {
    CloseQueryItem();
    if (queryIsJob) {
        *this << "<end/>";
        WriteXpmlTag(false);
        EndJob();
    } else {
        driver->GetMonitor().SendXpmlRequest(BuildQueryRequest().c_str());
    }
}

bool PrinterChannel::RunMonitorQuery(const OString& name, u32 jobId, HWND owner) {
    if (!owner) owner = GetDesktopWindow();
    return queryIsJob ? driver->GetMonitor().RunQueryWindow(owner, ToId(name), jobId)
                      : RunQueryProgress(*driver, owner, requestId);
}

bool PrinterChannel::GetXpmlResponse(const OString& name, ByteBuffer& response) {
    const OString request = queryIsJob ? "<query action='get' value='response' name='" + ToId(name) + "' />"
                                       : "<request query='" + requestId + "' id='" + ToId(name) + "' get='response' />";
    ByteBuffer answer;
    if (!driver->GetMonitor().SendXpmlRequest(Utf8(request).c_str(), answer) || answer.empty()) return false;
    response = std::move(answer);
    return true;
}

bool PrinterChannel::GetXpmlResponseText(const OString& name, ByteBuffer& response) {
    return GetXpmlResponse(name, response) && response.Append(AsBytes('\0'));
}

void PrinterChannel::WriteXpmlTag(bool open) {
    xpmlOpen = open;
    *this << (open ? "<xpml>" : "</xpml>");
}

void PrinterChannel::CloseQueryItem() {
    if (!std::exchange(itemOpen, false)) return;
    if (queryIsJob) {
        *this << "</query>";
    } else {
        items.back().data.Assign(GetBuffer());
        EndCapture();
    }
}

std::string PrinterChannel::BuildQueryRequest() const {
    std::string request = Utf8("<query id='" + requestId + "' name='" + queryName + "'>");
    for (const QueryItem& item : items) {
        OString head = "<request id='" + ToId(item.name) + "' name='" + item.name + '\'';
        if (!item.parameters.IsEmpty()) head += " parameters='" + item.parameters + '\'';
        request += Utf8(head + '>');
        AppendEscaped(request, item.data);
        request += "</request>";
    }
    return request + "</query>";
}

bool RunQueryProgress(Driver& driver, HWND owner, const OString& queryId) {
    const SharedObjectLoan loan = driver.Lend(kSharedQueryId, queryId);
    return UserInterface::RunDialog(driver, owner, UserInterface::GetPage(PageId::kQueryProgress)) == IDOK;
}
