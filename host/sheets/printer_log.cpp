#include "host/sheets/printer_log.h"

#include <cstdio>

#include "core/settings/command_text.h"

namespace {

// One indented line for each line of DPL, with "<STX>" and "<#9B>" for what cannot be printed.
void PrintBytes(std::string_view bytes) {
    OString line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c >= ' ' && c <= '~') {
            line += c;
        } else {
            const OString name = GetControlCharName(c);
            line += "<" + (name.IsEmpty() ? "#" + OString::FromHex(&c, 1) : name) + '>';
        }
        const bool isLast = i + 1 == bytes.size();
        // A CR right before an LF does not end the line, so "A\r\nB" gives two lines, not three.
        // `isLast` is tested first, which keeps `bytes[i + 1]` in range.
        if (isLast || c == '\n' || (c == '\r' && bytes[i + 1] != '\n')) {
            std::printf("    %s\n", std::exchange(line, {}).GetNarrow());
        }
    }
}

void PrintJob(const RecordedJob& job) {
    std::printf("To the printer, job \"%s\": %zu bytes\n", OString::ToUtf8(job.name).GetNarrow(), job.data.size());
    PrintBytes(job.data);

    // The rendering part would turn these into bytes.
    const size_t records =
        std::ranges::count_if(job.escapes, [](const auto& escape) { return escape.code != EscapeCode::kRawData; });
    const size_t drawn = job.texts.GetSize() + job.blackRectangles.size();
    if (records + drawn > 0) std::printf("    (%zu records and %zu drawn objects to be rendered)\n", records, drawn);
}

}  // namespace

void LogPrinterTraffic(StandIns& standIns) {
    standIns.rendering.onJobEnded = [passOn = standIns.rendering.onJobEnded](const RecordedJob& job) {
        PrintJob(job);
        // Called without a test, unlike `answer` below, so a handler must be set before the
        // logging is.
        passOn(job);
    };
    standIns.monitor.printer = [answer = standIns.monitor.printer](const std::string& command) {
        std::printf("To the printer, query: %zu bytes\n", command.size());
        PrintBytes(command);
        return answer ? answer(command) : std::string();
    };
}
