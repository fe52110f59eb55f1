#include "core/library/ostring.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "core/library/code_page.h"
#include "core/library/cstring.h"

namespace {

template <typename Char>
using Text = std::basic_string<Char>;
template <typename Char>
using TextView = std::basic_string_view<Char>;
template <typename Char>
using OtherChar = std::conditional_t<std::is_same_v<Char, char>, wchar_t, char>;

std::wstring Convert(std::string_view text, u32 codePage) {
    if (codePage == kCodePageUtf8) return Utf8ToWide(text);
    const int length = static_cast<int>(text.size());
    std::wstring wide(MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0), 0);
    MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string Convert(std::wstring_view text, u32 codePage) {
    if (codePage == kCodePageUtf8) return WideToUtf8(text);
    const int length = static_cast<int>(text.size());
    std::string narrow(WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr), 0);
    WideCharToMultiByte(codePage, 0, text.data(), length, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                        nullptr);
    return narrow;
}

// At most `count` characters, ending at a NUL.
template <typename Char>
TextView<Char> Terminated(const Char* text, int count = INT32_MAX) {
    int length = 0;
    while (text && length < count && text[length]) ++length;
    return {text, static_cast<size_t>(length)};
}

// Calls `action` with a character of the type to work in.
template <typename Action>
auto InForm(bool wide, Action action) {
    return wide ? action(wchar_t{}) : action(char{});
}

template <typename Char>
void InsertText(Text<Char>& text, int position, TextView<Char> inserted) {
    const size_t start = std::min<size_t>(std::max(position, 0), text.size());
    text.insert(start, inserted);
    // An inserted NUL ends the text.
    if (const size_t end = inserted.find(Char{}); end != inserted.npos) text.resize(start + end);
}

// `terminated`: the text is cut to leave room for a terminator.
template <typename Char>
void CopyToField(TextView<Char> text, std::span<Char> field, bool terminated) {
    if (field.empty()) return;
    std::ranges::fill(field, Char{});
    text.copy(field.data(), field.size() - (terminated ? 1 : 0));
}

}  // namespace

struct OString::Body {
    enum class State : u8 { kMissing, kArriving, kPresent };

    template <typename Char>
    struct Form {
        bool IsPresent() const { return state.load(std::memory_order_acquire) == State::kPresent; }
        bool HasText() const { return IsPresent() && text[0]; }
        TextView<Char> View() const { return lentOut ? TextView<Char>(text.c_str()) : TextView<Char>(text); }
        void Drop() { state.store(State::kMissing, std::memory_order_relaxed); }
        void Set(Text<Char> value) {
            text = std::move(value);
            MarkPresent();
        }
        void MarkPresent() {
            lentOut = false;
            state.store(State::kPresent, std::memory_order_release);
        }
        // Readers of a shared body may convert at the same time; the first result is kept.
        void Offer(Text<Char> converted) {
            State expected = State::kMissing;
            if (state.compare_exchange_strong(expected, State::kArriving)) return Set(std::move(converted));
            while (!IsPresent()) Sleep(0);
        }

        Text<Char> text;
        bool lentOut = false;  // A caller fills the buffer, so the text ends at its first NUL.
        std::atomic<State> state = State::kMissing;
    };

    template <typename Char>
    Form<Char>& Get() {
        if constexpr (std::is_same_v<Char, char>) {
            return narrow;
        } else {
            return wide;
        }
    }

    bool PrefersWide() const {
        return codePage == kCodePageUtf8 || IsDbcsCodePage(codePage == kCodePageSystem ? GetACP() : codePage);
    }

    Body* Clone() const {
        auto* clone = new Body;
        clone->codePage = codePage;
        if (narrow.HasText()) clone->narrow.Set(std::string(narrow.View()));
        if (wide.HasText()) clone->wide.Set(std::wstring(wide.View()));
        return clone;
    }

    std::atomic<u32> refCount = 1;
    u32 codePage = kCodePageSystem;
    Form<char> narrow;
    Form<wchar_t> wide;
};

OString::Body& OString::MakeUnique() {
    if (!body) {
        body = new Body;
    } else if (body->refCount > 1) {
        *this = Unshared();
    }
    return *body;
}

bool OString::WorksWide() const { return body && (body->wide.HasText() || body->PrefersWide()); }

// Always NUL-terminated.
template <typename Char>
TextView<Char> OString::View() const {
    static constexpr Char kEmpty[1] = {};
    if (!body) return kEmpty;
    auto& form = body->Get<Char>();
    if (!form.IsPresent()) {
        const auto& other = body->Get<OtherChar<Char>>();
        if (!other.HasText()) return kEmpty;
        form.Offer(Convert(other.View(), body->codePage));
    }
    return form.View();
}

// The text for changing in one form, which becomes the only one.
template <typename Char>
Text<Char>& OString::Edit() {
    auto& form = MakeUnique().Get<Char>();
    const size_t length = View<Char>().size();
    form.text.resize(length);
    form.MarkPresent();
    body->Get<OtherChar<Char>>().Drop();
    return form.text;
}

// The same, emptied first.
template <typename Char>
Text<Char>& OString::Overwrite() {
    if (body && body->refCount > 1) {
        const u32 codePage = body->codePage;
        *this = OString();
        MakeUnique().codePage = codePage;
    }
    MakeUnique().narrow.Drop();
    body->wide.Drop();
    return Edit<Char>();
}

OString::OString(const OString& other) : body(other.body) {
    if (body) ++body->refCount;
}

OString::OString(OString&& other) noexcept : body(std::exchange(other.body, nullptr)) {}
OString::OString(const char* text) { *this = text; }
OString::OString(const wchar_t* text) { *this = text; }
OString::OString(char c) { Assign(&c, 1); }
OString::OString(wchar_t c) { Assign(&c, 1); }

OString::~OString() {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): the analyser does not follow an atomic count.
    if (body && --body->refCount == 0) delete body;
}

OString& OString::operator=(const OString& other) { return *this = OString(other); }

OString& OString::operator=(OString&& other) noexcept {
    OString taken(std::move(other));
    std::swap(body, taken.body);
    return *this;
}

OString& OString::operator=(const char* text) {
    Assign(text, INT32_MAX);
    return *this;
}

OString& OString::operator=(const wchar_t* text) {
    Assign(text, INT32_MAX);
    return *this;
}

// The source is copied first: it may lie in this string's own buffer.
void OString::Assign(const char* text, int count) {
    std::string copy(Terminated(text, count));
    if (body || !copy.empty()) Overwrite<char>() = std::move(copy);
}

void OString::Assign(const wchar_t* text, int count) {
    std::wstring copy(Terminated(text, count));
    if (body || !copy.empty()) Overwrite<wchar_t>() = std::move(copy);
}

void OString::CopyTo(std::span<char> field) const { CopyToField(View<char>(), field, true); }
void OString::CopyTo(std::span<wchar_t> field) const { CopyToField(View<wchar_t>(), field, true); }
void OString::CopyToWhole(std::span<wchar_t> field) const { CopyToField(View<wchar_t>(), field, false); }

OString OString::Unshared() const {
    OString copy;
    if (body) copy.body = body->Clone();
    return copy;
}

const char* OString::GetNarrow() const { return View<char>().data(); }
const wchar_t* OString::GetWide() const { return View<wchar_t>().data(); }
std::string_view OString::GetNarrowView() const { return View<char>(); }
std::wstring_view OString::GetWideView() const { return View<wchar_t>(); }

std::span<const u8> OString::GetNarrowBytes() const {
    const std::string_view text = View<char>();
    return {reinterpret_cast<const u8*>(text.data()), text.size()};
}

int OString::GetLength() const { return static_cast<int>(WorksWide() ? View<wchar_t>().size() : View<char>().size()); }

wchar_t OString::GetAt(int index) const {
    const std::wstring_view text = View<wchar_t>();
    return static_cast<size_t>(index) < text.size() ? text[index] : L'\0';
}

bool OString::IsEmpty() const { return !HasNarrow() && !HasWide(); }
bool OString::HasNarrow() const { return body && body->narrow.HasText(); }
bool OString::HasWide() const { return body && body->wide.HasText(); }

bool OString::NeedsWide(const OString& other) const {
    return WorksWide() || other.WorksWide() || GetCodePage() != other.GetCodePage();
}

char* OString::GetNarrowBuffer(u32 length) {
    const size_t bytesPerCharacter = GetCodePage() == kCodePageUtf8 ? 4 : 2;
    std::string& text = Overwrite<char>();
    text.resize((length + 1) * bytesPerCharacter);
    body->narrow.lentOut = true;
    return text.data();
}

wchar_t* OString::GetWideBuffer(u32 length) {
    std::wstring& text = Overwrite<wchar_t>();
    text.resize(length + 1);
    body->wide.lentOut = true;
    return text.data();
}

u32 OString::GetCodePage() const { return body ? body->codePage : kCodePageSystem; }

void OString::SetCodePage(u32 codePage) {
    if (codePage == GetCodePage()) return;
    Edit<wchar_t>();
    body->codePage = codePage;
}

OString OString::FromUtf8(const char* utf8) { return Utf8ToWide(Terminated(utf8)).c_str(); }

OString OString::ToUtf8(const OString& text) {
    OString utf8 = text;
    utf8.SetUtf8();
    return utf8;
}

OString OString::FromBytes(std::span<const u8> bytes, u32 codePage) {
    OString text;
    text.SetCodePage(codePage);
    text.Assign(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.SetSystemCodePage();
    return text;
}

OString& OString::Append(const OString& text) {
    if (text.IsEmpty()) return *this;
    if (IsEmpty()) return *this = text;
    Insert(INT32_MAX, text);
    return *this;
}

OString& OString::Append(char c) {
    if (HasWide()) return Append(FromBytes({reinterpret_cast<const u8*>(&c), 1}, GetCodePage()));
    if (c) Edit<char>() += c;
    return *this;
}

OString& OString::Append(wchar_t c) {
    if (c) Edit<wchar_t>() += c;
    return *this;
}

OString& OString::AppendInt(int value) { return Append(FromInt(value)); }

int OString::Insert(int position, const OString& text) {
    const OString source = text;  // Keeps the text alive when it is this string.
    if (!source.IsEmpty()) {
        InForm(NeedsWide(source),
               [&]<typename Char>(Char) { InsertText(Edit<Char>(), position, source.View<Char>()); });
    }
    return GetLength();
}

int OString::Insert(int position, const char* text, int count) {
    if (text && count > 0) {
        const std::string copy(text, count);
        InsertText<char>(Edit<char>(), position, copy);
    }
    return GetLength();
}

int OString::Insert(int position, const wchar_t* text, int count) {
    if (text && count > 0) {
        const std::wstring copy(text, count);
        InsertText<wchar_t>(Edit<wchar_t>(), position, copy);
    }
    return GetLength();
}

int OString::Delete(int position, int count) {
    position = std::max(position, 0);
    if (count > 0 && position < GetLength()) {
        InForm(WorksWide(), [&]<typename Char>(Char) { Edit<Char>().erase(position, count); });
    }
    return GetLength();
}

int OString::Truncate(int length) { return Delete(length, INT32_MAX); }

OString& OString::PadLeft(int width, wchar_t fill) {
    const int length = GetLength();
    if (width > length && fill) Edit<wchar_t>().insert(0, width - length, fill);
    return *this;
}

int OString::Compare(const OString& other) const {
    return NeedsWide(other) ? WcsCompare(GetWide(), other.GetWide()) : StrCompare(GetNarrow(), other.GetNarrow());
}

int OString::CompareNoCase(const OString& other) const {
    return NeedsWide(other) ? WcsCompareNoCase(GetWide(), other.GetWide())
                            : StrCompareNoCase(GetNarrow(), other.GetNarrow());
}

bool OString::StartsWith(const OString& prefix) const {
    return InForm(NeedsWide(prefix),
                  [&]<typename Char>(Char) { return View<Char>().starts_with(prefix.View<Char>()); });
}

bool OString::EndsWith(const OString& suffix) const {
    return InForm(NeedsWide(suffix), [&]<typename Char>(Char) { return View<Char>().ends_with(suffix.View<Char>()); });
}

bool OString::StartsWithNoCase(const OString& prefix) const { return Left(prefix.GetLength()).EqualsNoCase(prefix); }
bool OString::EndsWithNoCase(const OString& suffix) const { return Right(suffix.GetLength()).EqualsNoCase(suffix); }

int OString::Find(char c, int start) const {
    return WorksWide() ? Find(static_cast<wchar_t>(static_cast<u8>(c)), start)
                       : ToIndex(View<char>().find(c, std::max(start, 0)));
}

int OString::Find(wchar_t c, int start) const { return ToIndex(View<wchar_t>().find(c, std::max(start, 0))); }

int OString::Find(const OString& text, int start) const {
    start = std::max(start, 0);
    if (start >= GetLength()) return -1;
    return InForm(NeedsWide(text),
                  [&]<typename Char>(Char) { return ToIndex(View<Char>().find(text.View<Char>(), start)); });
}

int OString::ReverseFind(char c) const {
    return InForm(WorksWide(), [&]<typename Char>(Char) {
        return ToIndex(View<Char>().rfind(static_cast<Char>(static_cast<u8>(c))));
    });
}

int OString::FindOneOf(const OString& set) const {
    return NeedsWide(set) ? WcsIndexOfAny(GetWide(), set.GetWide()) : StrIndexOfAny(GetNarrow(), set.GetNarrow());
}

int OString::ReverseFindOneOf(const OString& set) const {
    return NeedsWide(set) ? WcsLastIndexOfAny(GetWide(), set.GetWide())
                          : StrLastIndexOfAny(GetNarrow(), set.GetNarrow());
}

bool OString::Matches(const OString& pattern) const {
    // Only the last "*" is ever retried, so no pattern takes more than length x length steps.
    const wchar_t* text = GetWide();
    const wchar_t* next = pattern.GetWide();
    const wchar_t* afterStar = nullptr;
    const wchar_t* starEnd = nullptr;
    while (*text) {
        if (*next == L'*') {
            afterStar = ++next;
            starEnd = text;
        } else if (*next == L'?' || *next == *text) {
            ++next;
            ++text;
        } else if (afterStar) {
            next = afterStar;
            text = ++starEnd;
        } else {
            return false;
        }
    }
    while (*next == L'*') ++next;
    return !*next;
}

OString& OString::MakeUpper() {
    WorksWide() ? WcsUpper(Edit<wchar_t>().data()) : StrUpper(Edit<char>().data());
    return *this;
}

OString& OString::MakeLower() {
    WorksWide() ? WcsLower(Edit<wchar_t>().data()) : StrLower(Edit<char>().data());
    return *this;
}

OString OString::Mid(int start, int count) const {
    const int length = GetLength();
    start = std::clamp(start, 0, length);
    if (start == 0 && count >= length) return *this;

    OString part;
    part.SetCodePage(GetCodePage());
    InForm(WorksWide(), [&]<typename Char>(Char) { part.Assign(View<Char>().data() + start, count); });
    return part;
}

OString OString::Mid(int start) const { return Mid(start, INT32_MAX); }
OString OString::Left(int count) const { return Mid(0, count); }
OString OString::Right(int count) const { return Mid(GetLength() - std::max(count, 0)); }

OString OString::GetPathDirectory() const {
    const int separator = ReverseFind('\\');
    return separator < 0 ? OString() : Left(separator);
}

OString OString::GetPathFileName() const { return Mid(ReverseFind('\\') + 1); }

OString& OString::TrimLeft(const OString& set) {
    const int first = InForm(
        WorksWide(), [&]<typename Char>(Char) { return ToIndex(View<Char>().find_first_not_of(set.View<Char>())); });
    Delete(0, first < 0 ? INT32_MAX : first);
    return *this;
}

OString& OString::TrimRight(const OString& set) {
    const int last = InForm(
        WorksWide(), [&]<typename Char>(Char) { return ToIndex(View<Char>().find_last_not_of(set.View<Char>())); });
    Truncate(last + 1);
    return *this;
}

u32 OString::Replace(const OString& from, const OString& to) {
    return InForm(NeedsWide(from) || NeedsWide(to), [&]<typename Char>(Char) {
        const TextView<Char> old = from.View<Char>();
        const TextView<Char> replacement = to.View<Char>();
        u32 count = 0;
        if (old.empty() || old == replacement) return count;

        Text<Char> result;
        TextView<Char> rest = View<Char>();
        for (size_t found; (found = rest.find(old)) != rest.npos; ++count) {
            result.append(rest.substr(0, found)).append(replacement);
            rest.remove_prefix(found + old.size());
        }
        if (count) {
            result.append(rest);
            Overwrite<Char>() = std::move(result);
        }
        return count;
    });
}

int OString::ToInt() const { return StrToInt(GetNarrow()); }

OString& OString::AssignInt(int value, int width) { return *this = FromInt(value, width).GetNarrow(); }

OString OString::FromInt(int value, int width) {
    std::string digits(FromUnsigned(value < 0 ? -i64{value} : value).GetNarrowView());
    if (width > static_cast<int>(digits.size())) digits.insert(0, width - digits.size(), '0');
    if (value < 0) digits.insert(0, 1, '-');
    return digits.c_str();
}

OString OString::FromUnsigned(u64 value) {
    char digits[21] = {};
    char* first = std::end(digits) - 1;
    do {
        *--first = static_cast<char>('0' + value % 10);
    } while (value /= 10);
    return first;
}

OString& OString::AssignHex(const void* bytes, int count) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    const int size = count < 0 ? -count : count;
    std::string hex;
    for (int i = 0; i < size; ++i) {
        const u8 value = static_cast<const u8*>(bytes)[count < 0 ? size - 1 - i : i];
        hex += kDigits[value >> 4];
        hex += kDigits[value & 15];
    }
    Overwrite<char>() = std::move(hex);
    return *this;
}

OString OString::FromHex(const void* bytes, int count) { return OString().AssignHex(bytes, count); }
OString OString::FromHex(u32 value) { return FromHex(&value, -static_cast<int>(sizeof value)); }

void OString::IncrementSuffix(bool space) {
    const int stem = OString(*this).TrimRight("0123456789").GetLength();
    int number = 1;
    if (stem < GetLength()) {
        number = Mid(stem).ToInt();
        Truncate(stem);
    } else if (space && !IsEmpty() && !EndsWith(" ")) {
        Append(' ');
    }
    Insert(INT32_MAX, FromInt(number + 1));
}
