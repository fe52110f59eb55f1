// The printer model's answers about encodings and character sets.
#include "core/library/code_page.h"
#include "core/model/database/model_database.h"
#include "core/model/printer_model.h"
#include "core/model/text_helpers.h"

namespace {

constexpr u32 kCodePageOemUs = 437;
constexpr u32 kCodePageOemLatin1 = 850;
constexpr u32 kCodePageThai = 874;
constexpr u32 kFirstWindowsCodePage = 1250;
constexpr u32 kLastWindowsCodePage = 1258;
constexpr u32 kDoubleByteAnsiCodePages[] = {932, 936, 949, 950};

// The order of the encodings that are neither preferred nor this system's own.
enum class EncodingGroup { kAnsi, kUtf16, kDoubleByte, kOtherCodePage, kNamed };

// Sorts a name into its group by its number: "1252" is kAnsi, "932" kDoubleByte, "850"
// kOtherCodePage. A name without a number is kNamed. The order of the enumerators is the order
// that SortEncodings gives.
EncodingGroup GetGroup(const OString& name) {
    if (name.EqualsNoCase("UTF-16")) return EncodingGroup::kUtf16;
    const u32 codePage = name.ToInt();
    if (codePage == kCodePageThai || (codePage >= kFirstWindowsCodePage && codePage <= kLastWindowsCodePage)) {
        return EncodingGroup::kAnsi;
    }
    if (std::ranges::count(kDoubleByteAnsiCodePages, codePage)) return EncodingGroup::kDoubleByte;
    return codePage ? EncodingGroup::kOtherCodePage : EncodingGroup::kNamed;
}

// The number of a name that consists of the prefix and digits.
std::optional<u32> GetNumberAfter(const OString& prefix, const OString& name) {
    const OString digits = name.Mid(prefix.GetLength());
    // With the prefix "ISO-8859-", the name "ISO-8859-15" gives 15. A tail with anything but
    // digits gives no number.
    if (!name.StartsWithNoCase(prefix) || !IsAllDigits(digits)) return std::nullopt;
    return digits.ToInt();
}

// Numbers are tried as a Windows code page first and as an OEM code page second. Names outside the
// ISO family go to the lookup by name.
u8 GetCharsetOf(const OString& encoding) {
    if (IsAllDigits(encoding)) {
        const u8 charset = CodePageToCharset(encoding.ToInt());
        return charset != kNoCharset ? charset : OemCodePageToCharset(encoding.ToInt());
    }
    if (!encoding.StartsWithNoCase("ISO-")) return EncodingNameToCharset(encoding);
    // The two ISO forms cannot be confused: behind "ISO-", the tail "8859-2" is not all digits, so
    // only the first form accepts it.
    if (const auto part = GetNumberAfter("ISO-8859-", encoding)) return Iso8859PartToCharset(*part);
    if (const auto registration = GetNumberAfter("ISO-", encoding)) return IsoRegistrationToCharset(*registration);
    return kNoCharset;
}

}  // namespace

const StringArray& PrinterModel::GetEncodings() const {
    // An empty list counts as not yet built, so a model without encodings repeats the work on each
    // call.
    if (encodings.IsEmpty()) encodings = BuildEncodings();
    return encodings;
}

OString PrinterModel::GetDescription(const OString& encoding) const {
    return database->GetFontEncodings(encoding + ".Description");
}

bool PrinterModel::SupportsUnicodeEncoding() const {
    return std::ranges::any_of(GetEncodings(), [](const OString& name) { return name.StartsWithNoCase("UTF-"); });
}

const ByteArray& PrinterModel::GetCharacterSets() const {
    if (characterSets.IsEmpty()) characterSets = BuildCharacterSets();
    return characterSets;
}

bool PrinterModel::UsesUnicodeCharacterSet() const { return GetCharacterSets() == ByteArray{DEFAULT_CHARSET}; }

OString PrinterModel::GetTrueTypeEncodingClass() const { return GetString("Font", "Encodings.TrueType.Class"); }

OString PrinterModel::GetSymbolFontEncodingClass() const { return GetString("Font", "Encodings.TTSymbolFont.Class"); }

// Collects the classes of TrueType, symbol and font group fonts. Groups without fonts add nothing,
// and keys that are absent read as empty names, which are dropped at the end.
StringArray PrinterModel::GetEncodingClasses() const {
    StringArray classes = {GetTrueTypeEncodingClass(), GetSymbolFontEncodingClass()};
    for (const OString& group : GetFontGroups()) {
        FontGroupInfo info;
        if (GetFontGroup(group, info)) AddMissingItems(classes, {info.encodingClass}, false);
    }
    classes.RemoveIf([](const OString& name) { return name.IsEmpty(); });
    return classes;
}

// "1252.Classes=Bitmap,Scalable" offers the encoding 1252 when the printer has a font of either class.
StringArray PrinterModel::GetEncodingNames() const {
    const StringArray classes = GetEncodingClasses();
    StringArray names;
    for (const OString& key : GetLinkedKeys("Encodings")) {
        // The same section holds other keys, such as "1252.Description".
        if (key.Find(".Classes") < 0) continue;
        StringArray served = SplitString(database->GetFontEncodings(key), ",");
        KeepListedItems(served, classes, false);
        // A manufacturer's variant of the key names the same encoding again.
        if (!served.IsEmpty()) AddMissingItems(names, {key.Left(key.Find('.'))}, true);
    }
    return names;
}

// A list for this system's ANSI code page wins, for example "Encodings.Preferred.1252". Otherwise
// the default applies, where the word "ANSI" stands for the ANSI code pages among the names and
// anything else is a list separated by commas.
StringArray PrinterModel::GetPreferredEncodings(const StringArray& names) const {
    PropertySet& font = Select("Font");
    const StringArray forSystem = font.GetList("Encodings.Preferred." + OString::FromUnsigned(GetACP()));
    if (!forSystem.IsEmpty()) return forSystem;

    const OString fallback = font.GetValue("Encodings.Preferred.Default");
    return fallback.EqualsNoCase("ANSI") ? FilterAnsiEncodings(names, GetACP()) : SplitString(fallback, ",");
}

// Without any offered name the result is empty, even when the model data states preferences.
StringArray PrinterModel::BuildEncodings() const {
    const StringArray names = GetEncodingNames();
    return names.IsEmpty() ? names : SortEncodings(names, GetPreferredEncodings(names), GetACP(), GetOEMCP());
}

StringArray PrinterModel::FilterAnsiEncodings(const StringArray& names, u32 ansiCodePage) {
    StringArray kept;
    for (const OString& name : names) {
        const EncodingGroup group = GetGroup(name);
        if (group != EncodingGroup::kAnsi && group != EncodingGroup::kDoubleByte) continue;
        // The system's own page goes to the front and the others keep their order: 1250, 1251,
        // 1252 on a 1252 system become 1252, 1250, 1251.
        kept.Insert(static_cast<u32>(name.ToInt()) == ansiCodePage ? 0 : kept.GetSize(), name);
    }
    return kept;
}

StringArray PrinterModel::SortEncodings(const StringArray& names, const StringArray& preferred, u32 ansiCodePage,
                                        u32 oemCodePage) {
    // Behind the preferred ones come UTF-8, this system's ANSI code page, and its OEM code page.
    StringArray sorted = preferred;
    // These are insertion points in the sorted list. Whatever is inserted ahead of a point has to
    // move it along, or the later groups would mix. With nothing preferred, ANSI 1252 and OEM 437,
    // the names 850, 437, 1252, UTF-8, 1250 become UTF-8, 1252, 850, 437, 1250.
    int ansiPosition = preferred.GetSize();
    int oemPosition = ansiPosition;
    StringArray rest;
    for (const OString& name : names) {
        // Preferred names are already in the list and must not appear twice.
        if (preferred.FindNoCase(name) >= 0) continue;
        const u32 codePage = name.ToInt();
        if (name.EqualsNoCase("UTF-8")) {
            sorted.Insert(preferred.GetSize(), name);
            ++ansiPosition;
            ++oemPosition;
        } else if (codePage == ansiCodePage) {
            sorted.Insert(ansiPosition, name);
            ++oemPosition;
        } else if (codePage == oemCodePage) {
            sorted.Insert(oemPosition, name);
        } else if (codePage == kCodePageOemLatin1 && oemCodePage == kCodePageOemUs) {
            // On a system with OEM page 437, page 850 ranks with it. It lands ahead of 437
            // whichever of the two comes first in the names.
            sorted.Insert(oemPosition++, name);
        } else {
            rest.Add(name);
        }
    }
    // The sort is stable, so names of one group keep the order of the model data.
    std::ranges::stable_sort(rest, {}, GetGroup);
    sorted.Append(rest);
    return sorted;
}

ByteArray PrinterModel::BuildCharacterSets() const {
    // One Unicode encoding is enough to answer with DEFAULT_CHARSET alone, which
    // UsesUnicodeCharacterSet looks for. Otherwise the character sets follow the order of the
    // encodings, each listed once.
    if (SupportsUnicodeEncoding()) return {DEFAULT_CHARSET};
    ByteArray charsets;
    for (const OString& encoding : GetEncodings()) {
        const u8 charset = GetCharsetOf(encoding);
        if (charset != kNoCharset && !charsets.Contains(charset)) charsets.Add(charset);
    }
    return charsets;
}
