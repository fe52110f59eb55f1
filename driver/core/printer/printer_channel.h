// The one way to the printer: a buffered byte stream, the private escapes, and queries that the monitor carries out.
#pragma once

#include <memory>
#include <vector>

#include "core/library/handles.h"
#include "core/printer/escapes.h"
#include "core/printer/shared_objects.h"

class Driver;
class PrinterDC;
class PrinterModel;
struct FontInfo;

// The base of a printer language's command stream. Attach it before anything is sent.
class PrinterChannel : NonCopyable {
public:
    PrinterChannel();
    virtual ~PrinterChannel();

    void Attach(Driver* owner) { driver = owner; }
    // Null while the channel has no driver.
    PrinterModel* GetPrinterModel() const;
    // Whether the printer can answer over its port.
    bool CanReadBack() const;

    // Gives the job id; 0 or less on failure. Either way the caller ends the job.
    int StartJob(const OString& documentName);
    void EndJob();

    // Bytes are held until the buffer is full, flushed or the job ends. Outside a job they get one of their own.
    bool Write(Bytes data);
    PrinterChannel& operator<<(const char* text);
    PrinterChannel& operator<<(char c);
    PrinterChannel& operator<<(int value);
    PrinterChannel& operator<<(PrinterChannel& (*manipulator)(PrinterChannel&)) { return manipulator(*this); }
    virtual void WriteLineEnd();
    void Flush();

    // While capturing, everything is held and nothing is sent. Ending drops what is held.
    void BeginCapture();
    void EndCapture();
    Bytes GetBuffer() const { return Bytes(buffer).first(held); }

    // Escapes give what ExtEscape gives. The device context is made on first use and deleted when a job ends.
    HDC GetDeviceContext();
    int Escape(EscapeCode code, Bytes input = {}, MutableBytes output = {});
    int SendFontCommand(const FontInfo& record);
    // One chunk of a TrueType file.
    int SendRawData(Bytes chunk);
    int SendGlyph(const GlyphHeader& header, Bytes dots);
    int SendCacheCommand(const CacheCommand& command);
    int CacheObjectAction(const CacheObjectRequest& request);
    int SendNoDataEscape();
    [[nodiscard]] bool ReadCacheDirectory(ByteBuffer& directory);

    // A query: begin it, add each request and write its bytes, send it, run it, then fetch the answers by name.
    // Monitors from 7.0.2 on take it as one request; older ones as a print job, whose id Begin gives.
    int BeginXpmlQuery(const OString& name);
    void AddXpmlQuery(const OString& name, const OString& parameters = {});
    void SendXpmlQuery();
    // Shows the progress. True when every request was carried out.
    [[nodiscard]] bool RunMonitorQuery(const OString& name, u32 jobId, HWND owner);
    [[nodiscard]] bool GetXpmlResponse(const OString& name, ByteBuffer& response);
    // The same, with a NUL behind the answer.
    [[nodiscard]] bool GetXpmlResponseText(const OString& name, ByteBuffer& response);
    // Forgets the requests of the last query that the monitor took as one.
    void ClearQueryItems() { items.clear(); }

protected:
    virtual void WritePacket(Bytes packet);

private:
    struct QueryItem {
        OString name;
        OString parameters;
        ByteBuffer data;
    };

    PrinterDC& GetPrinterDC();
    bool GrowBuffer(size_t needed);
    void SendChunked(Bytes data);
    void WriteXpmlTag(bool open);
    void CloseQueryItem();
    std::string BuildQueryRequest() const;

    Driver* driver = nullptr;
    std::unique_ptr<PrinterDC> printerDC;
    bool jobOpen = false;

    ByteBuffer buffer;
    size_t held = 0;
    size_t flushThreshold = 8192;
    bool capturing = false;

    OString queryName;
    OString requestId;
    std::vector<QueryItem> items;
    bool queryIsJob = false;  // The monitor is an old one.
    bool itemOpen = false;
    bool xpmlOpen = false;
};

PrinterChannel& EndLine(PrinterChannel& channel);

// The id of the query that the progress dialog follows.
constexpr SharedName<const OString> kSharedQueryId{"QueryID"};
// Shows that dialog. True when every request of the query was carried out.
[[nodiscard]] bool RunQueryProgress(Driver& driver, HWND owner, const OString& queryId);
