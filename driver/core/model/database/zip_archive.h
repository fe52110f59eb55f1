// The reader of the model-data archives (".ddz"), which are ordinary ZIP files.
#pragma once

#include <optional>

#include "core/library/array.h"
#include "core/library/lock.h"
#include "core/model/database/zip_format.h"

class ByteReader;

// Flags of ZipArchive::ExtractFile.
enum ExtractFlags : u32 {
    ExtractIfNewer = 1,          // Leaves a file alone that is as new as the entry.
    ExtractClearAttributes = 2,  // Replaces a read-only file too.
    ExtractTemporary = 4,        // Marks the file as temporary.
};

// A file in an archive. Once an entry has been handed out it never changes, and it lives as long as its archive.
class ZipEntry : NonCopyable {
public:
    const OString& GetName() const { return name; }
    Bytes GetData() const { return data; }
    const FILETIME& GetTime() const { return time; }  // UTC.
    // The text up to its first NUL, split at LF and without any CR.
    const StringArray& GetLines() const;

private:
    friend class ZipArchive;

    ZipEntry(Lock& archiveLock, const OString& archivePath, const ZipCentralHeader& header, const OString& name)
        : archiveLock(archiveLock), archivePath(archivePath), header(header), name(name) {}
    [[nodiscard]] bool Load();

    Lock& archiveLock;
    OString archivePath;
    ZipCentralHeader header;
    OString name;
    bool loaded = false;
    ByteBuffer data;
    FILETIME time{};
    mutable std::optional<StringArray> lines;
};

// Several archive files read as one set. Nothing is read before it is needed, and threads may share the set.
class ZipArchive : NonCopyable {
public:
    // False when there is no such file. Among entries of one name, that of the file added first wins.
    bool AddArchive(const OString& path);

    // The entry with its data loaded; null when it is missing or damaged. The case of ASCII letters does not count.
    const ZipEntry* FindEntry(const OString& name);
    // Empty when there is no such entry.
    Bytes GetEntryData(const OString& name);
    // Gives the file the entry's time. A file that could not be written whole is removed.
    [[nodiscard]] bool ExtractFile(const OString& name, const OString& path, u32 flags = 0);
    // The names of all entries, archive by archive.
    StringArray ListEntries();

private:
    void OpenPending();
    [[nodiscard]] bool ReadCentralDirectory(const OString& path);
    [[nodiscard]] bool ReadCentralEntry(const OString& path, ByteReader& directory);

    CriticalSectionLock lock;
    OwningArray<ZipEntry> entries;
    StringArray pendingPaths;
};
