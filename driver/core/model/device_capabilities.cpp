// The printer's answers to DeviceCapabilities.

#include "core/model/media/stock_list.h"
#include "core/model/printer_model.h"
#include "core/settings/printer_info.h"

namespace {

constexpr i32 kNoAnswer = -1;
constexpr DWORD kMonochromeFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES |
                                    DM_PRINTQUALITY | DM_YRESOLUTION | DM_FORMNAME;
constexpr DWORD kColorFields = kMonochromeFields | DM_COLOR | DM_ICMMETHOD | DM_ICMINTENT;

constexpr struct {
    u16 capability;
    i32 answer;
} kFixedAnswers[] = {
    {DC_DUPLEX, FALSE},    {DC_TRUETYPE, DCTT_BITMAP}, {DC_ORIENTATION, 90}, {DC_BINADJUST, DCBA_FACEUPLEFT},
    {DC_EMF_COMPLIANT, 1}, {DC_COLLATE, FALSE},        {DC_STAPLE, FALSE},
};

// Counts the entries of an answer, and writes them when the caller has given a buffer.
class AnswerList {
public:
    explicit AnswerList(void* output) : next(static_cast<u8*>(output)) {}

    // Each gives the count so far.
    i32 GetCount() const { return count; }
    template <typename T>
    i32 Add(const T& entry) {
        return AddBytes(AsBytes(entry));
    }
    i32 AddText(const OString& text) {
        return AddBytes(AsBytes(text.GetWide(), (text.GetWideView().size() + 1) * sizeof(wchar_t)));
    }
    // In a slot of the size that papers and files have.
    i32 AddName(const OString& name) {
        wchar_t slot[64];
        name.CopyTo(slot);
        return Add(slot);
    }

private:
    i32 AddBytes(Bytes entry) {
        if (next) next = std::ranges::copy(entry, next).out;
        return ++count;
    }

    u8* next;
    i32 count = 0;
};

i32 ListPapers(const PrinterModel& model, u16 capability, AnswerList list) {
    StockList stocks;
    stocks.Load(&model);
    for (const FormItem* stock = stocks.GetNextListed(nullptr); stock; stock = stocks.GetNextListed(stock)) {
        if (capability == DC_PAPERS) list.Add(stock->GetPaperId());
        if (capability == DC_PAPERSIZE) list.Add(stock->GetRoundedPaperSize());
        if (capability == DC_PAPERNAMES) list.AddName(stock->GetName());
    }
    return list.GetCount();
}

i32 ListResolutions(const PrinterModel& model, AnswerList list) {
    DWordArray values;
    const i32 pairCount = model.GetResolutions(values);
    for (const u32 dpi : values) list.Add(dpi);
    return pairCount;
}

i32 ListDependentFiles(const PrinterModel& model, AnswerList list) {
    const OPrinterInfo printer(model.GetPrinterName());
    for (const OString& file : printer.GetDependentFiles()) list.AddName(file);
    return list.GetCount();
}

// Callers differ in whether they read the result or the buffer, so both get the extent.
i32 AnswerExtent(Length width, Length length, AnswerList list) {
    const auto toWord = [](Length value) { return Clamp(value.GetTenthsOfMillimetre(), 1, INT16_MAX); };
    const i32 extent = MAKELONG(toWord(width), toWord(length));
    list.Add(extent);
    return extent;
}

i32 GetFixedAnswer(u16 capability) {
    for (const auto& fixed : kFixedAnswers) {
        if (fixed.capability == capability) return fixed.answer;
    }
    return kNoAnswer;
}

}  // namespace

i32 PrinterModel::GetResolutions(DWordArray& values) const {
    values.RemoveAll();
    for (const Resolution& resolution : GetModelData().resolutions) {
        if (resolution.x == 0 || resolution.y == 0) break;
        values.Add(resolution.x);
        values.Add(resolution.y);
    }
    return values.GetSize() / 2;
}

i32 PrinterModel::GetDeviceCapability(u16 capability, void* output, const DEVMODEW* devMode) const {
    AnswerList list(output);
    switch (capability) {
        case DC_FIELDS: return SupportsColor(ColorFlag::kAny) ? kColorFields : kMonochromeFields;
        case DC_COLORDEVICE: return SupportsColor(ColorFlag::kAny);
        case DC_COPIES: return GetCopiesLimit();
        case DC_PAPERS:
        case DC_PAPERSIZE:
        case DC_PAPERNAMES: return ListPapers(*this, capability, list);
        case DC_MINEXTENT: return AnswerExtent(GetMinimumStockWidth(), GetMinimumStockLength(), list);
        case DC_MAXEXTENT: return AnswerExtent(GetMaximumStockWidth(), GetMaximumStockLength(), list);
        case DC_BINS: return list.Add(WORD{DMBIN_USER});
        case DC_BINNAMES: return list.AddText(L"Internal Spool");
        case DC_ENUMRESOLUTIONS: return ListResolutions(*this, list);
        case DC_FILEDEPENDENCIES: return ListDependentFiles(*this, list);
        case DC_PERSONALITY: return list.AddText(OString(GetModelCode()).MakeUpper());
        case DC_NUP: return list.Add(DWORD{1});
        case DC_SIZE: return devMode ? devMode->dmSize : kNoAnswer;
        case DC_EXTRA: return devMode ? devMode->dmDriverExtra : kNoAnswer;
        case DC_VERSION: return devMode ? devMode->dmSpecVersion : kNoAnswer;
        case DC_DRIVER: return devMode ? devMode->dmDriverVersion : kNoAnswer;
        default: return GetFixedAnswer(capability);
    }
}
