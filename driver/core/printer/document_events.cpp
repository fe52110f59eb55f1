#include "core/printer/document_events.h"

#include "core/printer/driver_interface.h"
#include "core/printer/escapes.h"
#include "core/printer/monitor_client.h"
#include "core/settings/printer_info.h"

namespace {

MonitorClient MonitorOf(HANDLE printer) { return MonitorClient(OPrinterInfo(printer).GetName()); }

void AnnounceDeviceContext(HDC dc) {
    // Only 32 bits of a GDI handle count, on any Windows.
    const u32 handle = HandleToULong(dc);
    SendEscape(dc, EscapeCode::kDeviceContextCreated, AsBytes(handle));
}

void AnnounceDestination(HDC dc, const DOCINFOW* const* document) {
    if (!document || !*document) return;
    const u8 goesToPort = (*document)->lpszOutput == nullptr;
    SendEscape(dc, EscapeCode::kOutputGoesToPrinter, AsBytes(goesToPort));
}

}  // namespace

int HandleDocumentEvent(HANDLE printer, HDC dc, int event, const void* input) {
    // The high word holds flags.
    switch (LOWORD(event)) {
        case DOCUMENTEVENT_CREATEDCPRE: MonitorOf(printer).PullSettings(); break;
        case DOCUMENTEVENT_CREATEDCPOST: AnnounceDeviceContext(dc); break;
        case DOCUMENTEVENT_STARTDOCPRE:
            AnnounceDestination(dc, static_cast<const DOCINFOW* const*>(input));
            MonitorOf(printer).PullSettings();
            break;
        case DOCUMENTEVENT_ENDDOCPOST: MonitorOf(printer).PushSettings(); break;
        default: return DOCUMENTEVENT_UNSUPPORTED;
    }
    return DOCUMENTEVENT_SUCCESS;
}
