// The two process-wide caches, which make opening a printer for the second time cheap. The library's entry routine
// creates and destroys them. Locks are taken in the order object cache, archive cache, archive.
#pragma once

#include "core/library/lock.h"
#include "core/library/string_map.h"
#include "core/model/database/zip_archive.h"

// Every archive set that has been opened. None is closed before the library is unloaded.
class ArchiveCache : NonCopyable {
public:
    // Both may be repeated.
    static void Create();
    static void Destroy();

    // The set of the archive files in a list separated by ";". Files that do not exist are left out.
    static ZipArchive& Open(const OString& paths);

private:
    CriticalSectionLock lock;
    StringMap<std::unique_ptr<ZipArchive>> archives;
};

// Byte copies of the records built from the model data, reached through a ModelObjectCacheGuard.
class ModelObjectCache : NonCopyable {
public:
    // Both may be repeated.
    static void Create();
    static void Destroy();

private:
    friend class ModelObjectCacheGuard;

    CriticalSectionLock lock;
    StringMap<ByteBuffer> records;
    u32 stamp = 0;
};

// Holds the object cache's lock, so that one thread at a time reads a record, or builds and stores it.
class [[nodiscard]] ModelObjectCacheGuard : NonCopyable {
public:
    ModelObjectCacheGuard();

    // The synchronization stamp that the stored records belong to. Another stamp drops the records of all printers.
    u32 GetStamp() const { return cache.stamp; }
    void SetStamp(u32 stamp);

    // 0 when the key is absent.
    u32 GetSize(const OString& key) const;
    // False unless a record of exactly that size is stored under the key.
    [[nodiscard]] bool Read(const OString& key, MutableBytes record) const;
    void Store(const OString& key, Bytes record);

private:
    ModelObjectCache& cache;
    ScopedLock held;
};
