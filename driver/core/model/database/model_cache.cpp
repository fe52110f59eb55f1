/*
 * Holds two caches for the whole process: zip archives by their path list, and raw records by key.
 * Create must come before any other use and Destroy after the last, as the accessors follow the
 * pointers without a null check. Open takes its lock itself, while records are reached through a
 * guard that is built on the cache's lock.
 */
#include "core/model/database/model_cache.h"

namespace {

// Plain pointers, so that nothing depends on the order of static destructors.
ArchiveCache* archiveCache = nullptr;
ModelObjectCache* objectCache = nullptr;

}  // namespace

void ArchiveCache::Create() {
    if (!archiveCache) archiveCache = new ArchiveCache;
}

// The pointer is cleared first, so a second Destroy deletes null, which does nothing, and Create
// can start anew.
void ArchiveCache::Destroy() { delete std::exchange(archiveCache, nullptr); }

ZipArchive& ArchiveCache::Open(const OString& paths) {
    const ScopedLock held(archiveCache->lock);
    // The cache owns the archive, so the reference must not be used after Destroy.
    if (const auto* known = archiveCache->archives.Lookup(paths)) return **known;

    auto archive = std::make_unique<ZipArchive>();
    // "a.zip;b.zip" becomes one archive with both files, stored under that whole text.
    for (const OString& path : SplitString(paths, ";")) archive->AddArchive(path);
    return *archiveCache->archives.Set(paths, std::move(archive));
}

void ModelObjectCache::Create() {
    if (!objectCache) objectCache = new ModelObjectCache;
}

void ModelObjectCache::Destroy() { delete std::exchange(objectCache, nullptr); }

ModelObjectCacheGuard::ModelObjectCacheGuard() : cache(*objectCache), held(cache.lock) {}

void ModelObjectCacheGuard::SetStamp(u32 stamp) {
    if (stamp == cache.stamp) return;
    // Records belong to one stamp; a new one drops them all.
    cache.records.Clear();
    cache.stamp = stamp;
}

u32 ModelObjectCacheGuard::GetSize(const OString& key) const {
    const ByteBuffer* stored = cache.records.Lookup(key);
    return stored ? stored->size() : 0;
}

bool ModelObjectCacheGuard::Read(const OString& key, MutableBytes record) const {
    const ByteBuffer* stored = cache.records.Lookup(key);
    // A record of another size counts as missing, and the caller's buffer is left untouched.
    if (!stored || stored->size() != record.size()) return false;
    MemCopy(record.data(), stored->data(), record.size());
    return true;
}

void ModelObjectCacheGuard::Store(const OString& key, Bytes record) { cache.records.Set(key, ByteBuffer(record)); }
