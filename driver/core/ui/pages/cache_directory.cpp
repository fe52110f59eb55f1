#include "core/ui/pages/cache_directory.h"

#include <compare>

#include "core/library/byte_reader.h"
#include "core/library/checksum.h"
#include "core/library/numbers.h"
#include "core/ui/framework/page.h"

namespace {

std::strong_ordering CompareColumn(const CacheObject& a, const CacheObject& b, CacheColumn column) {
    switch (column) {
        case CacheColumn::kSize: return b.size <=> a.size;
        case CacheColumn::kAge: return a.age <=> b.age;
        case CacheColumn::kUses: return b.uses <=> a.uses;
        case CacheColumn::kLocation: return OString::FromField(a.name).CompareNoCase(OString::FromField(b.name)) <=> 0;
        default: return std::pair(a.kind, a.number) <=> std::pair(b.kind, b.number);
    }
}

bool Precedes(const CacheObject& a, const CacheObject& b, CacheColumn column) {
    const std::strong_ordering order = CompareColumn(a, b, column);
    return std::is_lt(std::is_eq(order) ? CompareColumn(a, b, CacheColumn::kObject) : order);
}

}  // namespace

std::optional<CacheDirectory> CacheDirectory::Parse(Bytes answer) {
    ByteReader reader(answer);
    CacheDirectoryHeader header;
    if (!reader.Read(header)) return std::nullopt;

    CacheDirectory directory;
    directory.checksum = CRC32(answer.first(std::min<size_t>(header.length, answer.size())));
    directory.usedBytes = header.usedBytes;
    directory.freeBytes = header.freeBytes;
    for (CacheObject object; directory.objects.GetSize() < header.count && reader.Read(object);) {
        directory.objects.Add(object);
    }
    return directory;
}

void CacheDirectory::Sort(CacheColumn column, bool reversed) {
    std::ranges::stable_sort(objects, [=](const CacheObject& a, const CacheObject& b) {
        return reversed ? Precedes(b, a, column) : Precedes(a, b, column);
    });
}

const CacheObject* CacheDirectory::Find(u32 id) const {
    const auto found = std::ranges::find(objects, id, &CacheObject::id);
    return found == objects.end() ? nullptr : &*found;
}

OString FormatCacheSize(u32 bytes, const NumberFormat& format) {
    constexpr u32 kFirstWithoutDecimal = 100;
    const u32 kilobytes = MulDivRoundUnsigned(bytes, 1, kKilobyte);
    if (bytes == 0 || kilobytes >= kFirstWithoutDecimal) return OString::FromUnsigned(kilobytes) + " K";
    return format.FormatFixed(MulDivRoundUnsigned(bytes, 10, kKilobyte), 1) + " K";
}
