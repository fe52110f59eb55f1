#include "core/printer/printer_dc.h"

#include "core/library/platform.h"
#include "core/printer/driver.h"

PrinterDC::PrinterDC(Driver& owner) : driver(owner) {
    driver.GetMonitor().SetShadowBlocked(true);
    // The NT spooler supplies the printer's own DEVMODE.
    const DEVMODEW* devMode = IsNtPlatform() ? nullptr : driver.GetDevMode();
    dc.Reset(CreateDCW(L"WINSPOOL", driver.GetPrinterName().GetWide(), nullptr, devMode));
}

PrinterDC::~PrinterDC() {
    dc.Reset();
    driver.GetMonitor().SetShadowBlocked(false);
}

int PrinterDC::StartDoc(const OString& documentName) {
    const DOCINFOW document{.cbSize = sizeof document, .lpszDocName = documentName.GetWide()};
    return dc ? StartDocW(Get(), &document) : 0;
}

bool PrinterDC::StartPage() { return Call(::StartPage); }

bool PrinterDC::EndPage() { return Call(::EndPage); }

bool PrinterDC::EndDoc() { return Call(::EndDoc); }

bool PrinterDC::Call(int(WINAPI* function)(HDC)) {
    if (dc) function(Get());
    return static_cast<bool>(dc);
}

int PrinterDC::Escape(EscapeCode code, Bytes input, MutableBytes output) {
    return SendEscape(Get(), code, input, output);
}

bool PrinterDC::WriteRawData(Bytes data) {
    SendCountedEscape(Get(), EscapeCode::kRawData, data);
    return static_cast<bool>(dc);
}
