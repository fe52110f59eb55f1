#include "core/library/byte_reader.h"
#include "host/stand_ins/demo.h"

namespace {

constexpr u32 kModule = 'C';

struct Configuration {
    u32 size = 64 * 1024;
    u32 lowestFormat = 1;
    u32 highestFormat = 50;
    u32 lowestGraphic = 1;
    u32 highestGraphic = 50;
    u32 cachingModule = kModule;
    u32 otherModule = kModule;
};
static_assert(sizeof(Configuration) == 28);

struct DirectoryHeader {
    u16 version = 1;
    u16 length = 0;
    u16 count = 0;
    u16 reserved = 0;
    u32 usedBytes = 0;
    u32 freeBytes = 0;
};
struct CachedObject {
    u32 id;
    u16 kind;
    u16 isProtected;
    u32 number;
    u32 module;
    u32 size;
    u16 age;
    u16 uses;
    char name[32];
};
static_assert(sizeof(DirectoryHeader) == 16 && sizeof(CachedObject) == 56);

struct DemoCache {
    ByteBuffer GetDirectory() const {
        const Bytes records = AsBytes(objects.data(), objects.size() * sizeof(CachedObject));
        DirectoryHeader header{.length = static_cast<u16>(sizeof header + records.size()),
                               .count = static_cast<u16>(objects.size())};
        for (const CachedObject& object : objects) header.usedBytes += object.size;
        header.freeBytes = configuration.size - std::min(configuration.size, header.usedBytes);
        ByteBuffer directory(AsBytes(header));
        directory.Append(records);
        return directory;
    }

    void Run(const CacheCommand& command) {
        if (command.command == CacheCommand::kResetConfiguration) configuration = {};
        if (command.command == CacheCommand::kClear) objects.clear();
        if (command.command == CacheCommand::kClearModule) {
            std::erase_if(objects, [&](const CachedObject& object) { return object.module == command.argument; });
        }
    }

    void Run(const CacheObjectRequest& request) {
        const auto object = std::ranges::find(objects, request.objectId, &CachedObject::id);
        if (object == objects.end()) return;
        switch (request.action) {
            case CacheObjectRequest::kPrint: ++object->uses; break;
            case CacheObjectRequest::kDelete: objects.erase(object); break;
            default: object->isProtected = request.action == CacheObjectRequest::kProtect;
        }
    }

    void Run(const Configuration& changed) { configuration = changed; }

    Configuration configuration;
    std::vector<CachedObject> objects = {
        {0x5A31C07E, 0, 1, 1, kModule, 12480, 4, 212, "Company logo"},
        {0x1B9044D2, 0, 0, 2, kModule, 3150, 2, 37, "Fragile symbol"},
        {0x7C02E913, 0, 0, 3, kModule, 1536, 9, 5, "Recycling mark"},
        {0x40D7A6B8, 1, 0, 1, kModule, 840, 1, 148, "Shipping label"},
        {0x2E6F1385, 1, 0, 2, kModule, 512, 6, 21, "Pallet tag"},
    };
};

template <typename Record>
RenderingStandIn::Handler MakeHandler(const std::shared_ptr<DemoCache>& cache) {
    return [cache](Bytes input, MutableBytes) {
        const std::optional<Record> record = ByteReader(input).Read<Record>();
        if (record) cache->Run(*record);
        return record ? 1 : SP_ERROR;
    };
}

}  // namespace

void UseDemoCache(RenderingStandIn& rendering) {
    const auto cache = std::make_shared<DemoCache>();
    rendering.SetAnswerer(EscapeCode::kGetCacheDirectory, [cache](Bytes) { return cache->GetDirectory(); });
    rendering.SetAnswerer(EscapeCode::kGetCacheConfiguration,
                          [cache](Bytes) { return ByteBuffer(AsBytes(cache->configuration)); });
    rendering.SetHandler(EscapeCode::kSetCacheConfiguration, MakeHandler<Configuration>(cache));
    rendering.SetHandler(EscapeCode::kCacheCommand, MakeHandler<CacheCommand>(cache));
    rendering.SetHandler(EscapeCode::kCacheObjectAction, MakeHandler<CacheObjectRequest>(cache));
}
