// Writes DPL commands with the control characters that the printer is set to.
#pragma once

#include "core/printer/printer_channel.h"

class PrinterSettingsKey;

// Printers can be switched to sets in which printable characters stand in for SOH, STX and the line end, for hosts
// that filter control characters.
struct DplControlCodes {
    char soh = '\x01';
    char stx = '\x02';
    const char* lineEnd = "\r\n";
};

class DplCommandStream : public PrinterChannel {
public:
    // Reads the printer's set from its settings.
    void ApplyControlCodes(const PrinterModel& model, const PrinterSettingsKey& settings);
    const DplControlCodes& GetControlCodes() const { return codes; }

    void WriteLineEnd() override { *this << codes.lineEnd; }
    // Sets the software switches.
    void WriteStxV(bool cutter, bool presentSensor, bool internalBatch);
    void WriteSohHash() { *this << codes.soh << '#'; }  // Resets the printer.
    void WriteStxF() { *this << codes.stx << 'F'; }     // Feeds one label.
    void WriteStxO() { *this << codes.stx << 'o'; }     // Cycles the cutter.
    void WriteStxZ() { *this << codes.stx << 'Z'; }     // Prints the configuration.
    void WriteStxT() { *this << codes.stx << 'T'; }     // Prints the dot pattern.

private:
    DplControlCodes codes;
};
