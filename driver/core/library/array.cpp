/*
 * Turns string lists into flat memory blocks and back, and sorts, searches, splits and joins them.
 * One pair of templates serves narrow and wide text alike; the StringListForm decides whether
 * items end in a zero or a line break, and whether a 16-bit count or byte size comes first. Both
 * kinds of splitting share one helper, to which the caller gives the search for the next
 * separator.
 */
#include "core/library/array.h"

namespace {

template <typename Char>
std::basic_string<Char> PackItems(const StringArray& items, StringListForm form, u32 codePage) {
    // Two units for char and one for the 16-bit wchar_t of Windows.
    constexpr size_t kPrefixUnits = sizeof(u16) / sizeof(Char);
    const bool prefixed = form == StringListForm::kCounted || form == StringListForm::kSized;
    // Room for the prefix is made first and filled in last, when the size of the whole block is
    // known.
    std::basic_string<Char> block(prefixed ? kPrefixUnits : 0, Char{});

    // A copy, since SetCodePage below must not change the list's own item.
    for (OString item : items) {
        // In this form an empty item would read as the end of the list and hide the items after
        // it.
        if (form == StringListForm::kMultiString && item.IsEmpty()) continue;
        if constexpr (std::is_same_v<Char, char>) {
            if (codePage != kCodePageSystem) item.SetCodePage(codePage);
            block += item.GetNarrowView();
        } else {
            block += item.GetWideView();
        }
        if (form == StringListForm::kLines) {
            block += {'\r', '\n'};
        } else {
            block += Char{};
        }
    }

    // The closing zero of the list: "A" and "B" become A, 0, B, 0, 0.
    if (form == StringListForm::kMultiString) block += Char{};
    if (prefixed) {
        // The size is in bytes and includes the prefix: "AB" and "C" give 2 + 3 + 2 = 7 as narrow
        // text and 12 as wide. Count or size must fit into 16 bits.
        const auto prefix =
            static_cast<u16>(form == StringListForm::kCounted ? items.size() : block.size() * sizeof(Char));
        MemCopy(block.data(), &prefix, sizeof prefix);
    }
    return block;
}

template <typename Char>
void UnpackItems(std::basic_string_view<Char> block, StringListForm form, u32 codePage, StringArray& items) {
    constexpr size_t kPrefixUnits = sizeof(u16) / sizeof(Char);
    // Means no limit; only the counted form sets one.
    size_t itemsLeft = SIZE_MAX;
    if (form == StringListForm::kCounted || form == StringListForm::kSized) {
        if (block.size() < kPrefixUnits) return;
        u16 prefix = 0;
        MemCopy(&prefix, block.data(), sizeof prefix);
        if (form == StringListForm::kCounted) {
            itemsLeft = prefix;
        } else {
            // A size below that of the prefix is raised to it, so that removing the prefix stays
            // within the block. A size beyond the block is cut by substr.
            block = block.substr(0, std::max(prefix / sizeof(Char), kPrefixUnits));
        }
        block.remove_prefix(kPrefixUnits);
    }

    const bool lines = form == StringListForm::kLines;
    // A count larger than the items present does no harm, as the loop also ends with the block.
    for (; !block.empty() && itemsLeft; --itemsLeft) {
        const size_t end = block.find(lines ? Char{'\n'} : Char{});
        // In the form with lines, a rest without its line feed is not taken as an item.
        if (lines && end == block.npos) return;
        auto text = block.substr(0, end);
        // Steps over the separator too. An item without a final zero reaches to the end of the
        // block, where there is none to step over.
        block.remove_prefix(std::min(text.size() + 1, block.size()));
        if (form == StringListForm::kMultiString && text.empty()) return;
        // Lines may end in either "\r\n" or "\n".
        if (lines && text.ends_with(Char{'\r'})) text.remove_suffix(1);

        if constexpr (std::is_same_v<Char, char>) {
            items.Add(OString::FromBytes(AsBytes(text.data(), text.size()), codePage));
        } else {
            items.Add(OString(text.data(), static_cast<int>(text.size())));
        }
    }
}

// `findSeparator(start)` gives the position of the next separator, or -1.
template <typename FindSeparator>
StringArray SplitAt(const OString& text, int separatorLength, FindSeparator findSeparator) {
    StringArray pieces;
    // An empty text gives no pieces, not one empty piece.
    if (text.IsEmpty()) return pieces;
    int start = 0;
    // An empty separator skips the loop and leaves the text whole; searching for it would never
    // get ahead. Adjoining separators give empty pieces, so "a,,b" becomes "a", "" and "b", and
    // "a," ends with an empty one.
    for (int end; separatorLength && (end = findSeparator(start)) >= 0; start = end + separatorLength) {
        pieces.Add(text.Mid(start, end - start));
    }
    pieces.Add(text.Mid(start));
    return pieces;
}

}  // namespace

void StringArray::Sort() {
    // How two strings compare depends on the forms they hold, so a mixed list is first brought into one form.
    if (std::any_of(begin(), end(), [](const OString& item) { return item.NeedsWide(OString()); })) {
        for (const OString& item : *this) item.SyncWide();
    }
    // Stable, so items that compare as equal keep their order.
    std::stable_sort(begin(), end(), [](const OString& a, const OString& b) { return a.Compare(b) < 0; });
}

int StringArray::FindNoCase(const OString& text) const {
    return FindIf([&](const OString& item) { return item.EqualsNoCase(text); });
}

// Cuts at the separator as a whole. The pieces are complete before they replace the list, so the
// text may be one of its own items.
void StringArray::Split(const OString& text, const char* separator) {
    const OString wanted = separator;
    *this = SplitAt(text, wanted.GetLength(), [&](int start) { return text.Find(wanted, start); });
}

// Each single character of the set separates: "5, 7" cut at " ," gives "5", "" and "7".
void StringArray::SplitAny(const OString& text, const char* separators) {
    const OString set = separators;
    *this = SplitAt(text, 1, [&](int start) {
        const size_t found = text.GetWideView().find_first_of(set.GetWideView(), start);
        return found == std::wstring_view::npos ? -1 : static_cast<int>(found);
    });
}

OString StringArray::Join(const OString& separator) const {
    OString joined;
    for (int i = 0; i < GetSize(); ++i) joined.Append(i ? separator : OString()).Append((*this)[i]);
    return joined;
}

int StringArray::Pack(ByteBuffer& out, StringListForm form, u32 codePage) const {
    const std::string block = PackItems<char>(*this, form, codePage);
    // Gives 0 when the buffer cannot take the block, but also for an empty list in the form with
    // lines, whose block is empty.
    return out.Assign(AsBytes(block.data(), block.size())) ? out.size() : 0;
}

int StringArray::PackWide(WideBuffer& out, StringListForm form) const {
    return out.Assign(PackItems<wchar_t>(*this, form, kCodePageSystem)) ? out.size() : 0;
}

// Adds to the items already in the list and does not clear it first; the wide variant does the
// same.
void StringArray::Unpack(Bytes in, StringListForm form, u32 codePage) {
    UnpackItems<char>({reinterpret_cast<const char*>(in.data()), in.size()}, form, codePage, *this);
}

void StringArray::UnpackWide(std::span<const wchar_t> in, StringListForm form) {
    UnpackItems<wchar_t>({in.data(), in.size()}, form, kCodePageSystem, *this);
}
