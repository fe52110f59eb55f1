// A device context of the driver's own printer: the way to the rendering part.
#pragma once

#include "core/library/handles.h"
#include "core/library/ostring.h"
#include "core/printer/escapes.h"

class Driver;

// Using a device context runs this library's document events, which would exchange settings with the monitor in
// the middle of the job; so the exchange is blocked while the object lives. When the context could not be created,
// every operation answers 0 or false.
class PrinterDC : NonCopyable {
public:
    explicit PrinterDC(Driver& owner);
    ~PrinterDC();

    HDC Get() const { return dc.Get(); }

    // The job id; 0 or less on failure.
    int StartDoc(const OString& documentName);
    // These, and WriteRawData, only say whether there is a context: a failed job just prints nothing.
    bool StartPage();
    bool EndPage();
    bool EndDoc();

    int Escape(EscapeCode code, Bytes input = {}, MutableBytes output = {});
    // At most 65535 bytes for the printer, inside a job.
    bool WriteRawData(Bytes data);

private:
    bool Call(int(WINAPI* function)(HDC));

    Driver& driver;
    UniqueDC dc;
};
