#include "host/stand_ins/rendering_stand_in.h"

#include "core/library/byte_reader.h"

namespace {

RenderingStandIn* current = nullptr;

constexpr EscapeCode kCommands[] = {EscapeCode::kDrawBar,
                                    EscapeCode::kCacheCommand,
                                    EscapeCode::kRawData,
                                    EscapeCode::kFontCommand,
                                    EscapeCode::kFontData,
                                    EscapeCode::kGlyph,
                                    EscapeCode::kSetCacheConfiguration,
                                    EscapeCode::kCacheObjectAction,
                                    EscapeCode::kNoData,
                                    EscapeCode::kOutputGoesToPrinter,
                                    EscapeCode::kDeviceContextCreated};

struct FontDescriptionAnswer {
    u32 size = sizeof(FontDescriptionAnswer);
    u16 kind = 0;
    u16 isBitmap = 0;
    u32 reserved = 0;
    u16 horizontalMultiple = 0;
    u16 verticalMultiple = 0;
    u32 widthScale = 0;
};
static_assert(sizeof(FontDescriptionAnswer) == 20);

// The function of Windows. This program's own imports may be the patched ones.
#define REAL(function) GetFunction<decltype(::function)>(GetModuleHandleW(L"gdi32.dll"), #function)

bool IsListed(const DeviceFont& font, const LOGFONTW* pattern) {
    if (!pattern) return true;
    return (pattern->lfCharSet == DEFAULT_CHARSET || pattern->lfCharSet == font.charset) &&
           (!pattern->lfFaceName[0] || font.faceName.EqualsNoCase(OString::FromField(pattern->lfFaceName)));
}

int ReportFont(const DeviceFont& font, FONTENUMPROCW report, LPARAM context) {
    constexpr LONG kHeight = 24;
    constexpr LONG kAscent = 19;
    constexpr LONG kWidth = 12;
    ENUMLOGFONTEXW face{.elfLogFont = {.lfHeight = kHeight,
                                       .lfWidth = kWidth,
                                       .lfWeight = FW_NORMAL,
                                       .lfCharSet = font.charset,
                                       .lfPitchAndFamily = font.pitchAndFamily}};
    font.faceName.CopyTo(face.elfLogFont.lfFaceName);
    font.faceName.CopyTo(face.elfFullName);
    const NEWTEXTMETRICW metrics{.tmHeight = kHeight,
                                 .tmAscent = kAscent,
                                 .tmDescent = kHeight - kAscent,
                                 .tmAveCharWidth = kWidth,
                                 .tmMaxCharWidth = kWidth,
                                 .tmWeight = FW_NORMAL,
                                 .tmPitchAndFamily = TMPF_DEVICE,
                                 .tmCharSet = font.charset};
    const DWORD type = DEVICE_FONTTYPE | (font.isBitmap ? RASTER_FONTTYPE : 0);
    return report(&face.elfLogFont, reinterpret_cast<const TEXTMETRICW*>(&metrics), type, context);
}

}  // namespace

// What the module calls in place of GDI.
struct RenderingStandIn::Gdi {
    static bool IsPrinter(HDC dc) { return current->contexts.contains(dc); }

    static HDC WINAPI CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR port, const DEVMODEW* devMode) {
        if (!device || OString(driver).EqualsNoCase("DISPLAY")) return REAL(CreateDCW)(driver, device, port, devMode);
        const HDC dc = current->failCreateDC ? nullptr : CreateCompatibleDC(nullptr);
        if (dc) current->contexts[dc] = {.printerName = device};
        return dc;
    }

    static BOOL WINAPI DeleteDC(HDC dc) {
        current->contexts.erase(dc);
        return REAL(DeleteDC)(dc);
    }

    static int WINAPI GetDeviceCaps(HDC dc, int index) {
        if (IsPrinter(dc) && (index == LOGPIXELSX || index == LOGPIXELSY)) return current->resolution;
        return IsPrinter(dc) && index == TECHNOLOGY ? DT_RASPRINTER : REAL(GetDeviceCaps)(dc, index);
    }

    static int WINAPI StartDocW(HDC dc, const DOCINFOW* document) {
        if (!IsPrinter(dc)) return REAL(StartDocW)(dc, document);
        Context& context = current->contexts[dc];
        if (current->failStartDoc || context.job) return SP_ERROR;
        context.job = current->jobs.size();
        current->jobs.push_back({.printerName = context.printerName, .name = document->lpszDocName});
        return static_cast<int>(current->jobs.size());
    }

    static int WINAPI StartPage(HDC dc) {
        if (!IsPrinter(dc)) return REAL(StartPage)(dc);
        return current->FindJob(dc) ? 1 : SP_ERROR;
    }

    static int WINAPI EndPage(HDC dc) {
        if (!IsPrinter(dc)) return REAL(EndPage)(dc);
        RecordedJob* job = current->FindJob(dc);
        return job ? ++job->pages : SP_ERROR;
    }

    static int WINAPI EndDoc(HDC dc) {
        if (!IsPrinter(dc)) return REAL(EndDoc)(dc);
        RecordedJob* job = current->FindJob(dc);
        if (!job) return SP_ERROR;
        job->ended = true;
        current->contexts[dc].job.reset();
        if (current->onJobEnded) current->onJobEnded(*job);
        return 1;
    }

    static int WINAPI ExtEscape(HDC dc, int code, int inputSize, LPCSTR input, int outputSize, LPSTR output) {
        if (!IsPrinter(dc)) return REAL(ExtEscape)(dc, code, inputSize, input, outputSize, output);
        return current->Escape(dc, static_cast<EscapeCode>(code), AsBytes(input, inputSize),
                               {reinterpret_cast<u8*>(output), static_cast<size_t>(output ? outputSize : 0)});
    }

    static BOOL WINAPI PatBlt(HDC dc, int x, int y, int width, int height, DWORD operation) {
        RecordedJob* job = current->FindJob(dc);
        if (job && operation == BLACKNESS) job->blackRectangles.push_back({x, y, x + width, y + height});
        return REAL(PatBlt)(dc, x, y, width, height, operation);
    }

    static BOOL WINAPI TextOutW(HDC dc, int x, int y, LPCWSTR text, int length) {
        if (RecordedJob* job = current->FindJob(dc)) job->texts.Add(OString(text, length));
        return REAL(TextOutW)(dc, x, y, text, length);
    }

    static BOOL WINAPI GetTextExtentPointW(HDC dc, LPCWSTR text, int length, SIZE* extent) {
        LOGFONTW selected{};
        GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof selected, &selected);
        const DeviceFont* font = IsPrinter(dc) ? current->FindDeviceFont(selected) : nullptr;
        if (!font) return REAL(GetTextExtentPointW)(dc, text, length, extent);
        const LONG height = std::abs(selected.lfHeight);
        *extent = {MulDiv(length * height, font->advancePercent, 100), height};
        return TRUE;
    }

    static int WINAPI EnumFontFamiliesExW(HDC dc, LOGFONTW* pattern, FONTENUMPROCW report, LPARAM context,
                                          DWORD flags) {
        for (const DeviceFont& font : current->deviceFonts) {
            if (IsPrinter(dc) && IsListed(font, pattern) && !ReportFont(font, report, context)) return 0;
        }
        return REAL(EnumFontFamiliesExW)(dc, pattern, report, context, flags);
    }
};

RenderingStandIn::RenderingStandIn(HMODULE module) {
    current = this;
    for (const EscapeCode code : kCommands) SetResult(code, 1);
    SetAnswerer(EscapeCode::kDescribePrinterFont, [this](Bytes input) { return DescribeFont(input); });

    const auto patch = [&](const char* name, auto* replacement) {
        patches.emplace_back(module, name, reinterpret_cast<void*>(replacement));
    };
    patch("CreateDCW", Gdi::CreateDCW);
    patch("CreateICW", Gdi::CreateDCW);
    patch("DeleteDC", Gdi::DeleteDC);
    patch("GetDeviceCaps", Gdi::GetDeviceCaps);
    patch("StartDocW", Gdi::StartDocW);
    patch("StartPage", Gdi::StartPage);
    patch("EndPage", Gdi::EndPage);
    patch("EndDoc", Gdi::EndDoc);
    patch("ExtEscape", Gdi::ExtEscape);
    patch("PatBlt", Gdi::PatBlt);
    patch("TextOutW", Gdi::TextOutW);
    patch("GetTextExtentPointW", Gdi::GetTextExtentPointW);
    patch("EnumFontFamiliesExW", Gdi::EnumFontFamiliesExW);
}

RenderingStandIn::~RenderingStandIn() {
    patches.clear();
    current = nullptr;
}

void RenderingStandIn::SetResult(EscapeCode code, int result) {
    SetHandler(code, [result](Bytes, MutableBytes) { return result; });
}

void RenderingStandIn::SetAnswer(EscapeCode code, Bytes answer) {
    SetAnswerer(code, [copy = ByteBuffer(answer)](Bytes) { return copy; });
}

void RenderingStandIn::SetAnswerer(EscapeCode code, Answerer answerer) {
    SetHandler(code, [answerer = std::move(answerer)](Bytes input, MutableBytes output) {
        const ByteBuffer answer = answerer(input);
        MemCopy(output.data(), answer.data(), std::min<size_t>(output.size(), answer.size()));
        return static_cast<int>(answer.size());
    });
}

std::vector<RecordedEscape> RenderingStandIn::GetEscapes(EscapeCode code) const {
    std::vector<RecordedEscape> found = escapes;
    std::erase_if(found, [code](const RecordedEscape& escape) { return escape.code != code; });
    return found;
}

std::string RenderingStandIn::GetSentData() const {
    std::string data;
    for (const RecordedJob& job : jobs) data += job.data;
    return data;
}

void RenderingStandIn::ClearRecords() {
    jobs.clear();
    escapes.clear();
}

RecordedJob* RenderingStandIn::FindJob(HDC dc) {
    const auto context = contexts.find(dc);
    return context != contexts.end() && context->second.job ? &jobs.at(*context->second.job) : nullptr;
}

int RenderingStandIn::Escape(HDC dc, EscapeCode code, Bytes input, MutableBytes output) {
    escapes.push_back({code, ByteBuffer(input)});
    if (RecordedJob* job = FindJob(dc)) {
        job->escapes.push_back(escapes.back());
        if (code == EscapeCode::kRawData) {
            ByteReader reader(input);
            const Bytes data = reader.ReadBytes(reader.Read<u16>().value_or(0)).value_or(Bytes());
            job->data.append(data.begin(), data.end());
        }
    }
    const auto handler = handlers.find(code);
    return handler == handlers.end() ? 0 : handler->second(input, output);
}

const DeviceFont* RenderingStandIn::FindDeviceFont(const LOGFONTW& logFont) const {
    const auto font = std::ranges::find(deviceFonts, OString::FromField(logFont.lfFaceName), &DeviceFont::faceName);
    return font == deviceFonts.end() ? nullptr : &*font;
}

// The size query comes without a font, so every answer has the same size. Fonts of Windows are of kind 0.
ByteBuffer RenderingStandIn::DescribeFont(Bytes logFont) const {
    const DeviceFont* font = FindDeviceFont(ByteReader(logFont).Read<LOGFONTW>().value_or(LOGFONTW{}));
    if (!font) return ByteBuffer(AsBytes(FontDescriptionAnswer{}));
    return ByteBuffer(AsBytes(FontDescriptionAnswer{.kind = font->kind,
                                                    .isBitmap = font->isBitmap,
                                                    .horizontalMultiple = font->horizontalMultiple,
                                                    .verticalMultiple = font->verticalMultiple,
                                                    .widthScale = font->widthScale}));
}
