#include "core/ui/controls/edit.h"

#include "core/library/byte_reader.h"
#include "core/library/cstring.h"
#include "core/library/platform.h"
#include "core/ui/framework/control_host.h"

namespace {

constexpr UINT kCodePageUtf16 = 1200;
constexpr UINT kSimpleBeep = 0xFFFFFFFF;
constexpr int kTwipsPerPoint = 20;
constexpr int kTwipsPerInch = 1440;
constexpr int kInfoPaneTabPoints = 80;
constexpr int kInfoPaneMarginPixels = 2;

DWORD CALLBACK FeedStream(DWORD_PTR cookie, BYTE* buffer, LONG wanted, LONG* given) {
    auto& reader = *reinterpret_cast<ByteReader*>(cookie);
    const Bytes piece = *reader.ReadBytes(std::min<size_t>(wanted, reader.GetRemaining()));
    MemCopy(buffer, piece.data(), piece.size());
    *given = static_cast<LONG>(piece.size());
    return 0;
}

}  // namespace

bool UEdit::IsRichEdit() const { return FindNoCase(GetClassName().GetNarrow(), "rich"); }

bool UEdit::IsUnicodeClass() const { return GetClassName().EndsWithNoCase("W"); }

// On Windows 9x the window text passes through the system code page, which the rich edit's own messages avoid.
bool UEdit::NeedsStreaming() const { return !IsNtPlatform() && IsRichEdit(); }

OString UEdit::GetText() const {
    if (!NeedsStreaming()) return UControl::GetText();

    const bool wide = IsUnicodeClass();
    const UINT codePage = wide ? kCodePageUtf16 : CP_ACP;
    const GETTEXTLENGTHEX lengthQuery{GTL_USECRLF | GTL_NUMCHARS, codePage};
    const int length = static_cast<int>(Send(EM_GETTEXTLENGTHEX, &lengthQuery));
    if (length < 1) return {};

    // Two bytes for each character also hold the text of a double-byte code page.
    WideBuffer buffer(size_t{1} + length);
    if (buffer.empty()) return {};
    const GETTEXTEX query{static_cast<DWORD>(buffer.size() * sizeof(wchar_t)), GT_USECRLF, codePage};
    Send(EM_GETTEXTEX, &query, buffer.data());
    return wide ? OString(buffer.data(), length) : OString::FromBytes(AsBytes(buffer.data(), query.cb));
}

bool UEdit::SetText(const UText& text) {
    const bool written = NeedsStreaming() ? StreamText(text) : UControl::SetText(text);
    // A rich edit may drop its paragraph format together with the old text.
    if (richTabStops) ApplyRichTabStops();
    return written;
}

bool UEdit::StreamText(const UText& text) {
    const auto ownWrites = GetOwner()->MarkOwnWrites();
    const OString resolved = Resolve(text);
    const bool wide = IsUnicodeClass();
    ByteReader reader(wide ? AsBytes(resolved.GetWide(), resolved.GetWideView().size() * sizeof(wchar_t))
                           : resolved.GetNarrowBytes());
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&reader), 0, FeedStream};
    UControl::SetText({});
    Send(EM_STREAMIN, wide ? SF_TEXT | SF_UNICODE : SF_TEXT, &stream);
    return stream.dwError == 0;
}

void UEdit::Show(bool show) {
    UControl::Show(show);
    if (buddy) ShowWindow(buddy, show ? SW_SHOW : SW_HIDE);
}

void UEdit::Enable(bool enable) {
    UControl::Enable(enable);
    if (buddy) EnableWindow(buddy, enable);
}

void UEdit::SetAllowedChars(const OString& characters) {
    filter = characters;
    filterAllows = true;
}

void UEdit::SetRejectedChars(const OString& characters) {
    filter = characters;
    filterAllows = false;
}

bool UEdit::OnChar(u32 character, u16, u16) {
    if (filter.IsEmpty() || character < ' ') return false;
    const bool listed = filter.Find(static_cast<wchar_t>(character)) >= 0;
    if (listed == filterAllows) return false;
    MessageBeep(kSimpleBeep);
    return true;
}

void UEdit::SetTabStops(const Array<int>& stops) {
    if (IsRichEdit()) {
        richTabStops = stops;
        ApplyRichTabStops();
    } else {
        Send(EM_SETTABSTOPS, stops.GetSize(), stops.data());
    }
}

void UEdit::ApplyRichTabStops() {
    const Array<int>& stops = *richTabStops;
    PARAFORMAT format{.cbSize = sizeof format, .dwMask = PFM_OFFSET | PFM_TABSTOPS, .cTabCount = MAX_TAB_STOPS};
    LONG position = 0;
    for (int i = 0; i < MAX_TAB_STOPS; ++i) {
        position = stops.IsValidIndex(i) ? stops[i] * kTwipsPerPoint : position + kTwipsPerInch;
        format.rgxTabs[i] = position;
    }
    format.dxOffset = format.rgxTabs[0];
    ExSetSel(0, -1);
    Send(EM_SETPARAFORMAT, 0, &format);
    ExSetSel(0, 0);
}

CHARRANGE UEdit::ExGetSel() const {
    CHARRANGE range{};
    Send(EM_EXGETSEL, 0, &range);
    return range;
}

void UEdit::SetCharFormat(CHARFORMATW format, u16 scope) {
    format.cbSize = sizeof format;
    Send(EM_SETCHARFORMAT, scope, &format);
}

void UEdit::SetUpAsInfoPane() {
    SetTabStops({kInfoPaneTabPoints});
    SetBackgroundColor(UColor::kLightFace);
    SetLeftMargin(kInfoPaneMarginPixels);
}
