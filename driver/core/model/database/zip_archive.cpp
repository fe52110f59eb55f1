#include "core/model/database/zip_archive.h"

#include "core/library/byte_reader.h"
#include "core/library/checksum.h"
#include "core/library/compression.h"
#include "core/library/file.h"

namespace {

constexpr u32 kOpenForReading = OFile::kRead | OFile::kShareRead;

// Nothing is allocated for a range that the file does not hold.
std::optional<ByteBuffer> ReadRange(OFile& file, u64 offset, u32 size) {
    ByteBuffer bytes;
    if (offset + size > std::min<u32>(file.GetSize(), INT32_MAX) || !bytes.SetSize(size)) return std::nullopt;
    file.Seek(static_cast<i32>(offset));
    if (file.Read(bytes.data(), size) != size) return std::nullopt;
    return bytes;
}

std::optional<ZipEndRecord> FindEndRecord(OFile& file) {
    const u32 fileSize = file.GetSize();
    const u32 tailSize = std::min<u32>(fileSize, sizeof(ZipEndRecord) + UINT16_MAX);
    const auto tail = ReadRange(file, fileSize - tailSize, tailSize);
    if (!tail) return std::nullopt;

    const ByteReader reader(*tail);
    for (u32 commentLength = 0; sizeof(ZipEndRecord) + commentLength <= tailSize; ++commentLength) {
        const auto end = reader.ReadAt<ZipEndRecord>(tailSize - commentLength - sizeof(ZipEndRecord));
        if (end && end->signature == ZipEndRecord::kSignature && end->commentLength == commentLength) return end;
    }
    return std::nullopt;
}

std::optional<ByteBuffer> Decode(ByteBuffer packed, const ZipEntryFacts& facts) {
    if (facts.method == ZipMethod::kStored) return packed;
    if (facts.method != ZipMethod::kDeflated || !LZ77::CanInflateTo(packed.size(), facts.size)) return std::nullopt;

    ByteBuffer content(facts.size);
    u32 produced = content.size();
    if (!LZ77::RawDecode(packed.data(), packed.size(), content.data(), &produced)) return std::nullopt;
    content.SetSize(produced);
    return content;
}

// Archives keep local time.
FILETIME GetUtcTime(const ZipEntryFacts& facts) {
    FILETIME local{};
    FILETIME utc{};
    if (DosDateTimeToFileTime(facts.dosDate, facts.dosTime, &local)) LocalFileTimeToFileTime(&local, &utc);
    return utc;
}

StringArray SplitLines(Bytes text) {
    StringArray lines;
    std::string line;
    for (const u8 c : text) {
        if (c == '\0') break;
        if (c == '\n') {
            lines.Add(line.c_str());
            line.clear();
        } else if (c != '\r') {
            line += static_cast<char>(c);
        }
    }
    if (!line.empty()) lines.Add(line.c_str());
    return lines;
}

bool IsUpToDate(const OString& path, const FILETIME& time) {
    FILETIME written{};
    return OFile::GetTime(path, nullptr, nullptr, &written) && CompareFileTime(&time, &written) <= 0;
}

// A file that cannot be opened stays as it is; one that was cut off would later pass for installed, so it goes.
bool WriteWholeFile(const OString& path, Bytes content) {
    OFile file;
    if (!file.Open(path, OFile::kCreate | OFile::kWrite)) return false;
    file.WriteBytes(content);
    if (file.Close()) return true;
    OFile::Delete(path);
    return false;
}

}  // namespace

const StringArray& ZipEntry::GetLines() const {
    const ScopedLock held(archiveLock);
    if (!lines) lines = SplitLines(data);
    return *lines;
}

bool ZipEntry::Load() {
    if (loaded) return true;

    OFile file(archivePath, kOpenForReading);
    const auto localBytes = ReadRange(file, header.localHeaderOffset, sizeof(ZipLocalHeader));
    ZipLocalHeader local{};
    if (!localBytes || !ByteReader(*localBytes).Read(local) || local.signature != ZipLocalHeader::kSignature) {
        return false;
    }

    // The sizes and the checksum are the directory's: a tool that writes to a stream leaves the local ones zero.
    const ZipEntryFacts& facts = header.facts;
    const u64 offset = u64{header.localHeaderOffset} + sizeof local + local.facts.nameLength + local.facts.extraLength;
    auto content = ReadRange(file, offset, facts.compressedSize);
    if (content) content = Decode(std::move(*content), facts);
    if (!content || content->size() != facts.size || CRC32(*content) != facts.crc) return false;

    data = std::move(*content);
    time = GetUtcTime(local.facts);
    loaded = true;
    return true;
}

bool ZipArchive::AddArchive(const OString& path) {
    if (!OFile::Exists(path)) return false;
    const ScopedLock held(lock);
    pendingPaths.Add(path);
    return true;
}

const ZipEntry* ZipArchive::FindEntry(const OString& name) {
    const ScopedLock held(lock);
    OpenPending();
    for (const auto& entry : entries) {
        if (entry->name.EqualsNoCase(name)) return entry->Load() ? entry.get() : nullptr;
    }
    return nullptr;
}

Bytes ZipArchive::GetEntryData(const OString& name) {
    const ZipEntry* entry = FindEntry(name);
    return entry ? entry->GetData() : Bytes();
}

bool ZipArchive::ExtractFile(const OString& name, const OString& path, u32 flags) {
    const ZipEntry* entry = FindEntry(name);
    if (!entry) return false;
    const FILETIME& time = entry->GetTime();
    if ((flags & ExtractIfNewer) && IsUpToDate(path, time)) return true;

    if (flags & ExtractClearAttributes) OFile::SetAttributes(path, 0);
    if (!WriteWholeFile(path, entry->GetData())) return false;
    if (flags & ExtractTemporary) OFile::SetAttributes(path, FILE_ATTRIBUTE_TEMPORARY);
    OFile::SetTime(path, &time, &time, &time);
    return true;
}

StringArray ZipArchive::ListEntries() {
    const ScopedLock held(lock);
    OpenPending();
    StringArray names;
    for (const auto& entry : entries) names.Add(entry->name);
    return names;
}

// A file that fails is given up, and those behind it wait for the next call.
void ZipArchive::OpenPending() {
    while (!pendingPaths.IsEmpty()) {
        const OString path = pendingPaths[0];
        pendingPaths.RemoveAt(0);
        if (!ReadCentralDirectory(path)) return;
    }
}

bool ZipArchive::ReadCentralDirectory(const OString& path) {
    OFile file;
    if (!file.Open(path, kOpenForReading)) return false;
    const auto end = FindEndRecord(file);
    if (!end) return true;  // A file that is no archive simply has no entries.

    const auto directory = ReadRange(file, end->directoryOffset, file.GetSize() - end->directoryOffset);
    if (!directory) return false;
    ByteReader reader(*directory);
    for (u32 i = 0; i < end->entryCount; ++i) {
        if (!ReadCentralEntry(path, reader)) return false;
    }
    return true;
}

bool ZipArchive::ReadCentralEntry(const OString& path, ByteReader& directory) {
    ZipCentralHeader header{};
    if (!directory.Read(header) || header.signature != ZipCentralHeader::kSignature) return false;
    const auto name = directory.ReadBytes(header.facts.nameLength);
    if (!name || !directory.Skip(header.facts.extraLength + header.commentLength)) return false;
    entries.Add(std::unique_ptr<ZipEntry>(new ZipEntry(lock, path, header, OString::FromBytes(*name))));
    return true;
}
