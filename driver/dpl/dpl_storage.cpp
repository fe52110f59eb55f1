// The DplDriver's memory modules, and its rules for the IDs and names of fonts kept in them.
#include "core/model/text_helpers.h"
#include "dpl/dpl_driver.h"
#include "dpl/dpl_printer_model.h"
#include "dpl/dpl_setting_keys.h"
#include "resources/dpl/dpl_driver_ids.h"
#include "resources/driver_ids.h"

namespace {

constexpr u32 kCacheKilobytes = 8192;
constexpr CacheModuleInfo::Range kCacheNumbers{0, 999};

constexpr std::wstring_view kIdAlphabet = L"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::wstring_view kNameAlphabet = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kMaxNameLength = 16;

// A TrueType ID has three characters of the alphabet. Those of downloads begin with the prefix.
constexpr int kTrueTypeIdLength = 3;
constexpr char kDownloadPrefix[] = "S5";
constexpr int kDownloadLetterIndex = 2;
constexpr wchar_t kLastSuggestedLetter = L'y';

// A bitmap ID is two numbers of three digits, one for each orientation: "800,801".
constexpr int kNumberDigits = 3;
constexpr int kSecondNumberIndex = kNumberDigits + 1;
constexpr int kBitmapIdLength = kSecondNumberIndex + kNumberDigits;
constexpr int kFirstDownloadNumber = 800;
constexpr int kLastFontNumber = 899;

bool ConsistsOf(const OString& text, std::wstring_view alphabet) {
    return text.GetWideView().find_first_not_of(alphabet) == std::wstring_view::npos;
}

OString Trimmed(OString text) { return text.TrimWhitespace(); }

OString FormatFontNumber(int number) { return OString::FromInt(number, kNumberDigits); }

bool IsDownloadNumber(const OString& text) {
    const int number = text.ToInt();
    return number >= kFirstDownloadNumber && number <= kLastFontNumber;
}

bool IsDownloadId(FontType type, const OString& id) {
    switch (type) {
        case FontType::kTrueType:
            return id.StartsWith(kDownloadPrefix) &&
                   kIdAlphabet.find(id.GetAt(kDownloadLetterIndex)) != std::wstring_view::npos;
        case FontType::kBitmap:
            return id.GetLength() == kBitmapIdLength && IsDownloadNumber(id.Left(kNumberDigits)) &&
                   IsDownloadNumber(id.Mid(kSecondNumberIndex));
        default: return true;
    }
}

OString NextTrueTypeId(const OString& id) {
    if (id.IsEmpty()) return OString(kDownloadPrefix) + kIdAlphabet.front();
    const size_t position = kIdAlphabet.find(id.GetAt(kDownloadLetterIndex));
    if (position >= kIdAlphabet.find(kLastSuggestedLetter)) return {};
    return OString(kDownloadPrefix) + kIdAlphabet[position + 1];
}

OString NextBitmapId(const OString& id) {
    int first = kFirstDownloadNumber;
    if (!id.IsEmpty()) {
        const int previous = id.Mid(kSecondNumberIndex).ToInt();
        if (previous <= kFirstDownloadNumber || previous > kLastFontNumber - 2) return {};
        // Pairs begin at even numbers.
        first = (previous | 1) + 1;
    }
    return FormatFontNumber(first) + ',' + FormatFontNumber(first + 1);
}

bool NormalizeUserBitmapId(OString& id) {
    StringArray numbers = SplitString(id, ",");
    if (numbers.GetSize() == 1) numbers.Add(numbers[0]);
    if (numbers.GetSize() != 2 || !std::ranges::all_of(numbers, DplDriver::NormalizeFontNumber)) return false;
    id = numbers.Join(",");
    return true;
}

}  // namespace

StorageModules DplDriver::GetUsableModules() const {
    const DplModuleTable table = DplPrinterModel::From(GetModel()).GetModuleTable();
    std::string letters(1, kInternalModule);
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].CanStore()) letters += kDplModuleLetters[i];
    }
    std::ranges::sort(letters);

    StorageModules modules;
    for (const char letter : letters) {
        modules.Add({static_cast<u32>(letter), LoadUiString(IDS_DPL_MODULE_A + (letter - 'A'))});
    }
    return modules;
}

CacheModuleInfo DplDriver::GetCacheModules() {
    const StorageModules modules = GetUsableModules();
    return {.capacity = kCacheKilobytes,
            .graphicNumbers = kCacheNumbers,
            .formatNumbers = kCacheNumbers,
            .cachingModules = modules,
            .otherModules = modules};
}

FontPolicy DplDriver::GetDownloadFontPolicy(FontType) {
    return {.usesId = true,
            .usesFileName = true,
            .maxNameLength = kMaxNameLength,
            .defaultModule = kInternalModule,
            .modules = GetUsableModules()};
}

bool DplDriver::ValidateDownloadFont(FontCheckRecord& font) {
    const OString id = Trimmed(font.id);
    const OString name = Trimmed(font.fileName).MakeUpper();
    if (!IsDownloadId(font.type, id)) return false;
    if (name.IsEmpty() || name.GetLength() > kMaxNameLength || !ConsistsOf(name, kNameAlphabet)) return false;
    font.id = id;
    font.fileName = name;
    return true;
}

void DplDriver::SuggestDownloadFontId(FontCheckRecord& font) {
    if (font.type == FontType::kTrueType) font.id = NextTrueTypeId(font.id);
    if (font.type == FontType::kBitmap) font.id = NextBitmapId(font.id);
}

FontPolicy DplDriver::GetUserFontPolicy(FontType) { return {.usesId = true}; }

bool DplDriver::ValidateUserFont(FontCheckRecord& font) {
    const auto refuse = [&](u32 textId) {
        font.caption = LoadUiString(IDS_INVALID_FONT_ID);
        font.message = LoadUiString(textId);
        font.message = FillPlaceholders(font.message, {FormatFontNumber(0), FormatFontNumber(kLastFontNumber)});
        return false;
    };

    OString id = Trimmed(font.id);
    switch (font.type) {
        case FontType::kTrueType:
            if (id.GetLength() != kTrueTypeIdLength || !ConsistsOf(id, kIdAlphabet))
                return refuse(IDS_DPL_SCALABLE_ID_RULE);
            break;
        case FontType::kBitmap:
            if (!NormalizeUserBitmapId(id)) return refuse(IDS_DPL_BITMAP_ID_RULE);
            break;
        default: return true;
    }
    font.id = id;
    return true;
}

bool DplDriver::NormalizeFontNumber(OString& number) {
    if (!IsAllDigits(number) || number.ToInt() > kLastFontNumber) return false;
    number = FormatFontNumber(number.ToInt());
    return true;
}
