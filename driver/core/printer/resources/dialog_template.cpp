#include "core/printer/resources/dialog_template.h"

#include "core/library/byte_reader.h"
#include "core/library/version_info.h"

namespace {

#pragma pack(push, 2)
struct ExtendedHeader {
    static constexpr u32 kSignature = 0xFFFF0001;

    u32 signature;
    u32 helpId;
    u32 extendedStyle;
    u32 style;
    u16 itemCount;
    i16 x, y, width, height;
};
#pragma pack(pop)
static_assert(sizeof(ExtendedHeader) == 26 && sizeof(DLGTEMPLATE) == 18);

// What precedes the face name in an extended template. A classic one has the point size only.
struct ExtendedFont {
    u16 pointSize;
    u16 weight;
    u8 italic;
    u8 charset;
};
static_assert(sizeof(ExtendedFont) == 6);

#pragma pack(push, 1)
struct Win16Header {
    u32 style;
    u8 itemCount;
    i16 x, y, width, height;
};
#pragma pack(pop)
static_assert(sizeof(Win16Header) == 13);

// A template's menu, class and title.
constexpr int kNameCount = 3;

bool IsExtended(Bytes source) { return ByteReader(source).ReadAt<u32>(0) == ExtendedHeader::kSignature; }

std::optional<Win16Header> ReadFrame(ByteReader& reader, bool extended) {
    if (extended) {
        if (const auto h = reader.Read<ExtendedHeader>())
            return Win16Header{h->style, 0, h->x, h->y, h->width, h->height};
    } else if (const auto h = reader.Read<DLGTEMPLATE>()) {
        return Win16Header{h->style, 0, h->x, h->y, h->cx, h->cy};
    }
    return std::nullopt;
}

bool ConvertTemplateString(ByteReader& reader, ByteBuffer& converted) {
    const OString text = reader.ReadWideText();
    return converted.Append(AsBytes(text.GetNarrow(), text.GetNarrowView().size() + 1));
}

size_t AlignToDword(size_t size) { return (size + 3) & ~size_t{3}; }

// The menu, the class and the title: each is a number or a text.
bool SkipNames(ByteReader& reader) {
    constexpr u16 kNumberFollows = 0xFFFF;
    for (int i = 0; i < kNameCount; ++i) {
        const auto first = reader.Read<u16>();
        if (!first || (first == kNumberFollows && !reader.Skip(sizeof(u16)))) return false;
        if (first != kNumberFollows && first != 0) reader.ReadWideText();
    }
    return true;
}

void WidenRichEdits(ByteBuffer& bytes) {
    static constexpr wchar_t kWideClass[] = L"RichEdit20W";
    for (size_t at = 0; at + sizeof kWideClass <= bytes.size(); at += sizeof(wchar_t)) {
        const auto* text = reinterpret_cast<const wchar_t*>(&bytes[at]);
        if (*text != L'R' && *text != L'r') continue;
        const OString name(text, std::size(kWideClass));
        if (name.EqualsNoCase("RichEdit20A") || name.EqualsNoCase(kWideClass)) {
            MemCopy(&bytes[at], kWideClass, sizeof kWideClass);
        }
    }
}

}  // namespace

DialogStyle DialogStyle::OfThisSystem() {
    const OSVERSIONINFOEXW version = GetWindowsVersion().info;
    DialogStyle style{"MS Shell Dlg", version.dwPlatformId == VER_PLATFORM_WIN32_NT};
    LOGFONTW font{};
    if (version.dwMajorVersion < kWindows2000MajorVersion &&
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font)) {
        style.faceName = OString::FromField(font.lfFaceName);
    }
    return style;
}

ByteBuffer PrepareDialogTemplate(Bytes source, const DialogStyle& style) {
    ByteReader reader(source);
    const bool extended = IsExtended(source);
    const auto windowStyle =
        reader.ReadAt<u32>(extended ? offsetof(ExtendedHeader, style) : offsetof(DLGTEMPLATE, style));
    if (!reader.Skip(extended ? sizeof(ExtendedHeader) : sizeof(DLGTEMPLATE)) || !SkipNames(reader)) return {};
    if (!(*windowStyle & DS_SETFONT)) return ByteBuffer(source);

    const size_t fontAt = reader.GetPosition();
    if (!reader.Skip(extended ? sizeof(ExtendedFont) : sizeof(u16))) return {};
    const size_t faceAt = reader.GetPosition();
    reader.ReadWideText();
    const Bytes items = source.subspan(std::min(AlignToDword(reader.GetPosition()), source.size()));

    const std::wstring_view face = style.faceName.GetWideView();
    const size_t itemsAt = AlignToDword(faceAt + (face.size() + 1) * sizeof(wchar_t));
    ByteBuffer prepared(AlignToDword(itemsAt + items.size()));
    if (prepared.empty()) return {};
    MemCopy(prepared.data(), source.data(), faceAt);
    MemCopy(prepared.data() + faceAt, face.data(), face.size() * sizeof(wchar_t));
    MemCopy(prepared.data() + itemsAt, items.data(), items.size());
    if (extended) prepared[fontAt + offsetof(ExtendedFont, charset)] = DEFAULT_CHARSET;
    if (style.wideRichEdits) WidenRichEdits(prepared);
    return prepared;
}

ByteBuffer ConvertDialogTemplateHeader(Bytes source) {
    ByteReader reader(source);
    const bool extended = IsExtended(source);
    const std::optional<Win16Header> header = ReadFrame(reader, extended);
    if (!header) return {};

    ByteBuffer converted(AsBytes(*header));
    for (int i = 0; i < kNameCount; ++i) {
        if (!ConvertTemplateString(reader, converted)) return {};
    }
    if (!(header->style & DS_SETFONT)) return converted;

    const std::optional<Bytes> font = reader.ReadBytes(extended ? sizeof(ExtendedFont) : sizeof(u16));
    if (!font || !converted.Append(font->first(sizeof(u16))) || !ConvertTemplateString(reader, converted)) return {};
    return converted;
}

ByteBuffer MakeEmptyPageTemplate(const OString& caption) {
    const DLGTEMPLATE header{.style = WS_CHILD | WS_CAPTION, .cx = 1, .cy = 1};
    const size_t captionAt = sizeof header + 2 * sizeof(u16);  // Behind the empty menu and class.
    const std::wstring_view text = caption.GetWideView();
    ByteBuffer bytes(AlignToDword(captionAt + (text.size() + 1) * sizeof(wchar_t)));
    if (bytes.empty()) return bytes;
    MemCopy(bytes.data(), &header, sizeof header);
    MemCopy(bytes.data() + captionAt, text.data(), text.size() * sizeof(wchar_t));
    return bytes;
}
