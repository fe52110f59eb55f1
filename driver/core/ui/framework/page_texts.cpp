// The texts and lengths of a page.
#include "core/library/cstring.h"
#include "core/library/length.h"
#include "core/model/printer_model.h"
#include "core/printer/resources/ui_resources.h"
#include "core/ui/framework/page.h"
#include "core/ui/framework/window_helpers.h"
#include "resources/common_ids.h"

namespace {

// GetCharsetName searches this table from the top; a charset without a row, such as
// SYMBOL_CHARSET, has an empty name.
constexpr struct {
    u8 charset;
    u32 textId;
} kCharsetNames[] = {
    {ANSI_CHARSET, IDS_CHARSET_WESTERN},          {EASTEUROPE_CHARSET, IDS_CHARSET_EASTERN_EUROPE},
    {RUSSIAN_CHARSET, IDS_CHARSET_CYRILLIC},      {GREEK_CHARSET, IDS_CHARSET_GREEK},
    {TURKISH_CHARSET, IDS_CHARSET_TURKISH},       {HEBREW_CHARSET, IDS_CHARSET_HEBREW},
    {ARABIC_CHARSET, IDS_CHARSET_ARABIC},         {BALTIC_CHARSET, IDS_CHARSET_BALTIC},
    {VIETNAMESE_CHARSET, IDS_CHARSET_VIETNAMESE}, {THAI_CHARSET, IDS_CHARSET_THAI},
    {SHIFTJIS_CHARSET, IDS_CHARSET_JAPANESE},     {GB2312_CHARSET, IDS_CHARSET_SIMPLIFIED_CHINESE},
    {HANGUL_CHARSET, IDS_CHARSET_KOREAN},         {CHINESEBIG5_CHARSET, IDS_CHARSET_TRADITIONAL_CHINESE},
};

// `argument` is empty, "=2001", "=2001-2005" or "=-2005"; a year that it lacks is the library's own.
OString FormatCopyrightYears(const Driver& driver, OString argument) {
    constexpr int kYearDigits = 4;
    int first = driver.GetCopyrightFirstYear();
    int last = driver.GetCopyrightLastYear();
    if (argument.GetAt(0) == L'=') {
        // With "=2001-2005", the first year is read as 2001, its four digits are deleted and
        // "-2005" is left, of which the text after the dash gives 2005. With "=-2005", the text
        // starts with neither 1 nor 2, so the driver's first year stays.
        argument.Delete(0);
        if (argument.GetAt(0) == L'1' || argument.GetAt(0) == L'2') {
            first = ParseWideInt(argument.GetWide());
            argument.Delete(0, kYearDigits);
        }
        // After "=2001" nothing is left here, and the driver's last year stays.
        if (!argument.IsEmpty()) last = ParseWideInt(argument.Mid(1).GetWide());
    }
    return first == last ? OString::FromInt(first) : OString::FromInt(first) + '-' + OString::FromInt(last);
}

OString ExpandMacro(const Driver& driver, const OString& macro) {
    UiResources& resources = driver.GetUiResources();
    // Only the first letter selects the macro, in either case. An unknown letter gives an empty
    // text, so the macro disappears together with its braces.
    switch (ToAsciiUpper(macro.GetAt(0))) {
        case L'C': return resources.GetCopyrightSign() + ' ' + FormatCopyrightYears(driver, macro.Mid(1));
        case L'R': return resources.GetRegisteredSign();
        case L'T': return resources.GetTrademarkSign();
        default: return {};
    }
}

}  // namespace

OString UPage::LoadString(u32 textId) const { return GetUiResources().LoadString(textId); }

OString UPage::GetCharsetName(u8 charset) const {
    for (const auto& name : kCharsetNames) {
        if (name.charset == charset) return LoadString(name.textId);
    }
    return {};
}

// Copies the text between macros and puts each expansion in place of its braces. In "A {R} B" the
// braces are at 2 and 4: "A " is copied, the sign follows, and `done` becomes 5, from where " B"
// is added at the end. Expansions are not searched again for macros.
bool UPage::ExpandTextMacros(OString& text) const {
    OString expanded;
    int done = 0;
    for (int open; (open = text.Find(L'{', done)) >= 0;) {
        const int close = text.Find(L'}', open);
        // An opening brace that is never closed stays as plain text, with all that follows it.
        if (close < 0) break;
        expanded += text.Mid(done, open - done) + ExpandMacro(*driver, text.Mid(open + 1, close - open - 1));
        done = close + 1;
    }
    if (done == 0) return false;
    text = expanded + text.Mid(done);
    return true;
}

void UPage::ExpandWindowTextMacros(HWND control) const {
    OString text = ReadWindowText(control);
    // A control without macros is not written at all.
    if (ExpandTextMacros(text)) SetWindowTextW(control, text.GetWide());
}

MeasurementSystem UPage::GetMeasurementSystem() const { return GetUiResources().GetMeasurementSystem(); }

OString UPage::GetDecimalSeparator() const { return GetUiResources().GetDecimalSeparator(); }

OString UPage::FormatLength(i32 micrometres) const { return GetUiResources().FormatLength(micrometres); }

i32 UPage::ParseLength(const OString& text) const { return GetUiResources().ParseLength(text); }

OString UPage::FormatDotLength(i32 dots, u32 dpi) const { return GetUiResources().FormatDotLength(dots, dpi); }

OString UPage::FormatResolution(u32 xDpi, u32 yDpi) const { return GetUiResources().FormatResolution(xDpi, yDpi); }

// Both conversions use the horizontal resolution and round, so a round trip can shift a value: at
// 300 dpi, 10000 micrometres become 118 dots, and these become 9991 micrometres.
i32 UPage::MicronsToDots(i32 micrometres) const {
    return MulDivRound(micrometres, GetPrinterModel().GetXResolution(), kMicrometresPerInch);
}

i32 UPage::DotsToMicrons(i32 dots) const {
    return MulDivRound(dots, kMicrometresPerInch, GetPrinterModel().GetXResolution());
}

bool UPage::AddComboLength(int id, i32 micrometres, std::optional<u32> data) {
    // The entry is shown as a length per second. Its data is the plain number of micrometres
    // unless the caller gives another value.
    return AddComboString(id, FormatLength(micrometres) + LoadString(IDS_UNIT_PER_SECOND),
                          data.value_or(static_cast<u32>(micrometres)));
}
