// Plays the rendering part of the driver: while the object lives, every printer device context that a module opens
// is a memory context whose jobs and escapes end up here.
//
//   RenderingStandIn rendering;                 // For this program; or give it the handle of the built library.
//   rendering.SetAnswer(EscapeCode::kGetCacheDirectory, bytes);
//   rendering.SetResult(EscapeCode::kGlyph, -1);
//   EXPECT_EQ(rendering.jobs.at(0).data, "\x02" "F");
#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/library/array.h"
#include "core/printer/escapes.h"
#include "host/stand_ins/import_patch.h"

struct RecordedEscape {
    // The input as a record: zero-filled when it is shorter.
    template <typename Record>
    Record As() const {
        Record record{};
        MemCopy(&record, input.data(), std::min<size_t>(input.size(), sizeof record));
        return record;
    }

    EscapeCode code;
    ByteBuffer input;
};

struct RecordedJob {
    OString printerName;
    OString name;
    // The bytes of its raw-data escapes.
    std::string data;
    std::vector<RecordedEscape> escapes;
    std::vector<RECT> blackRectangles;
    StringArray texts;
    int pages = 0;
    bool ended = false;
};

// Listed on printer device contexts before the fonts of Windows, and described by kDescribePrinterFont.
struct DeviceFont {
    OString faceName;
    u8 charset = ANSI_CHARSET;
    u8 pitchAndFamily = FIXED_PITCH | FF_MODERN;
    u16 kind = 1;  // 1 is a font of the printer.
    bool isBitmap = true;
    // The magnification of a bitmap font, and the width of a scalable one in 16.16.
    u16 horizontalMultiple = 1;
    u16 verticalMultiple = 1;
    u32 widthScale = 0x10000;
    int advancePercent = 60;  // The width of every character, by the font's height.
};

// One at a time, used from one thread. Unscripted commands answer 1 and unscripted questions 0.
class RenderingStandIn : NonCopyable {
public:
    // Gives the result of ExtEscape.
    using Handler = std::function<int(Bytes input, MutableBytes output)>;
    using Answerer = std::function<ByteBuffer(Bytes input)>;

    explicit RenderingStandIn(HMODULE module = GetModuleHandleW(nullptr));
    ~RenderingStandIn();

    void SetHandler(EscapeCode code, Handler handler) { handlers[code] = std::move(handler); }
    void SetResult(EscapeCode code, int result);
    // A call without output gets the answer's size; one with output gets as much as fits. Empty is no answer.
    void SetAnswer(EscapeCode code, Bytes answer);
    void SetAnswerer(EscapeCode code, Answerer answerer);

    std::vector<RecordedEscape> GetEscapes(EscapeCode code) const;
    // The data of all jobs.
    std::string GetSentData() const;
    int GetOpenContextCount() const { return static_cast<int>(contexts.size()); }
    // Forgets the escapes and the jobs. No job may be open.
    void ClearRecords();

    std::vector<DeviceFont> deviceFonts;
    int resolution = 203;
    bool failCreateDC = false;
    bool failStartDoc = false;
    std::function<void(const RecordedJob&)> onJobEnded;

    std::vector<RecordedJob> jobs;
    // All of them, in and outside jobs, size queries included.
    std::vector<RecordedEscape> escapes;

private:
    struct Gdi;
    struct Context {
        OString printerName;
        std::optional<size_t> job;
    };

    // Null outside a job.
    RecordedJob* FindJob(HDC dc);
    int Escape(HDC dc, EscapeCode code, Bytes input, MutableBytes output);
    const DeviceFont* FindDeviceFont(const LOGFONTW& logFont) const;
    ByteBuffer DescribeFont(Bytes logFont) const;

    std::map<HDC, Context> contexts;
    std::map<EscapeCode, Handler> handlers;
    std::list<ImportPatch> patches;
};
