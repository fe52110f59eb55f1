// The channel's jobs, byte stream and escapes.
#include "core/printer/printer_channel.h"

#include "core/library/cstring.h"
#include "core/model/fonts/downloaded_font.h"
#include "core/model/printer_model.h"
#include "core/printer/driver.h"
#include "core/printer/printer_dc.h"

namespace {

// Keeps a raw write within its 16-bit length.
constexpr size_t kMaxPacketSize = 32000;

}  // namespace

PrinterChannel::PrinterChannel() = default;

PrinterChannel::~PrinterChannel() { Flush(); }

PrinterModel* PrinterChannel::GetPrinterModel() const { return driver ? &driver->GetModel() : nullptr; }

bool PrinterChannel::CanReadBack() const {
    MonitorClient& monitor = driver->GetMonitor();
    const OString type = monitor.GetPortType();
    const u16 statusPorts = GetPrinterModel()->GetStatusPorts();
    const bool portAnswers = type == PortType::kSerial || type == PortType::kTcpIp ||
                             (type == PortType::kParallel && (statusPorts & PortFlag::kParallel)) ||
                             (type == PortType::kUsb && (statusPorts & PortFlag::kUsb));
    return portAnswers && monitor.IsMonitoringSupported();
}

PrinterDC& PrinterChannel::GetPrinterDC() {
    if (!printerDC) printerDC = std::make_unique<PrinterDC>(*driver);
    return *printerDC;
}

int PrinterChannel::StartJob(const OString& documentName) {
    PrinterDC& dc = GetPrinterDC();
    const int jobId = dc.StartDoc(documentName);
    dc.StartPage();
    // Tells the rendering part that the job is raw data, even if none follows.
    dc.WriteRawData({});
    jobOpen = true;
    return jobId;
}

void PrinterChannel::EndJob() {
    Flush();
    if (!jobOpen) return;
    printerDC->EndPage();
    printerDC->EndDoc();
    printerDC.reset();
    jobOpen = false;
}

bool PrinterChannel::Write(Bytes data) {
    if (data.empty()) return false;
    if (!GrowBuffer(capturing ? held + data.size() : 0)) return false;

    if (held + data.size() > flushThreshold) Flush();
    if (data.size() > flushThreshold) {
        SendChunked(data);
    } else {
        MemCopy(buffer.data() + held, data.data(), data.size());
        held += data.size();
    }
    return true;
}

bool PrinterChannel::GrowBuffer(size_t needed) {
    if (needed > INT32_MAX) return false;
    size_t threshold = flushThreshold;
    while (threshold < needed) threshold *= 2;
    if (!buffer.SetSize(threshold)) return false;
    flushThreshold = threshold;
    return true;
}

PrinterChannel& PrinterChannel::operator<<(const char* text) {
    Write(AsBytes(text, StrLength(text)));
    return *this;
}

PrinterChannel& PrinterChannel::operator<<(char c) {
    Write(AsBytes(c));
    return *this;
}

PrinterChannel& PrinterChannel::operator<<(int value) { return *this << OString::FromInt(value).GetNarrow(); }

void PrinterChannel::WriteLineEnd() { *this << "\r\n"; }

PrinterChannel& EndLine(PrinterChannel& channel) {
    channel.WriteLineEnd();
    return channel;
}

void PrinterChannel::Flush() {
    if (capturing) return;
    // Emptied first: a packet's one-off job flushes again when it ends.
    const Bytes pending = GetBuffer();
    held = 0;
    SendChunked(pending);
}

void PrinterChannel::SendChunked(Bytes data) {
    while (!data.empty()) {
        const size_t size = std::min({data.size(), flushThreshold, kMaxPacketSize});
        WritePacket(data.first(size));
        data = data.subspan(size);
    }
}

void PrinterChannel::WritePacket(Bytes packet) {
    const bool needsJob = !jobOpen;
    if (needsJob) StartJob("write_packet");
    printerDC->WriteRawData(packet);
    if (needsJob) EndJob();
}

void PrinterChannel::BeginCapture() {
    Flush();
    capturing = true;
}

void PrinterChannel::EndCapture() {
    held = 0;
    capturing = false;
}

HDC PrinterChannel::GetDeviceContext() { return GetPrinterDC().Get(); }

int PrinterChannel::Escape(EscapeCode code, Bytes input, MutableBytes output) {
    return GetPrinterDC().Escape(code, input, output);
}

int PrinterChannel::SendFontCommand(const FontInfo& record) {
    return Escape(EscapeCode::kFontCommand, AsBytes(record));
}

int PrinterChannel::SendRawData(Bytes chunk) {
    return SendCountedEscape(GetDeviceContext(), EscapeCode::kFontData, chunk);
}

int PrinterChannel::SendGlyph(const GlyphHeader& header, Bytes dots) {
    return SendEscapeWithHeader(GetDeviceContext(), EscapeCode::kGlyph, AsBytes(header), dots);
}

int PrinterChannel::SendCacheCommand(const CacheCommand& command) {
    return Escape(EscapeCode::kCacheCommand, AsBytes(command));
}

int PrinterChannel::CacheObjectAction(const CacheObjectRequest& request) {
    return Escape(EscapeCode::kCacheObjectAction, AsBytes(request));
}

int PrinterChannel::SendNoDataEscape() { return Escape(EscapeCode::kNoData); }

bool PrinterChannel::ReadCacheDirectory(ByteBuffer& directory) {
    return QueryEscape(GetDeviceContext(), EscapeCode::kGetCacheDirectory, {}, directory);
}
