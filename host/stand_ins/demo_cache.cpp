#include "core/library/byte_reader.h"
#include "core/printer/cache_records.h"
#include "host/stand_ins/demo.h"

namespace {

constexpr u32 kModule = 'C';

constexpr CacheConfiguration kFactoryConfiguration{
    .size = 64 * 1024, .formats = {1, 50}, .graphics = {1, 50}, .cachingModule = kModule, .otherModule = kModule};

struct DemoCache {
    ByteBuffer GetDirectory() const {
        const Bytes records = AsBytes(objects.data(), objects.size() * sizeof(CacheObject));
        CacheDirectoryHeader header{.length = static_cast<u16>(sizeof header + records.size()),
                                    .count = static_cast<u16>(objects.size())};
        for (const CacheObject& object : objects) header.usedBytes += object.size;
        header.freeBytes = configuration.size - std::min(configuration.size, header.usedBytes);
        ByteBuffer directory(AsBytes(header));
        directory.Append(records);
        return directory;
    }

    void Run(const CacheCommand& command) {
        if (command.command == CacheCommand::kResetConfiguration) configuration = kFactoryConfiguration;
        if (command.command == CacheCommand::kClear) objects.clear();
        if (command.command == CacheCommand::kClearModule) {
            std::erase_if(objects, [&](const CacheObject& object) { return object.module == command.argument; });
        }
    }

    void Run(const CacheObjectRequest& request) {
        const auto object = std::ranges::find(objects, request.objectId, &CacheObject::id);
        if (object == objects.end()) return;
        switch (request.action) {
            case CacheObjectRequest::kPrint: ++object->uses; break;
            case CacheObjectRequest::kDelete: objects.erase(object); break;
            default: object->isProtected = request.action == CacheObjectRequest::kProtect;
        }
    }

    void Run(const CacheConfiguration& changed) { configuration = changed; }

    CacheConfiguration configuration = kFactoryConfiguration;
    std::vector<CacheObject> objects = {
        {0x5A31C07E, CacheObject::kGraphic, 1, 1, kModule, 12480, 4, 212, "C:LOGO"},
        {0x1B9044D2, CacheObject::kGraphic, 0, 2, kModule, 3150, 2, 37, "C:FRAGILE"},
        {0x7C02E913, CacheObject::kGraphic, 0, 3, kModule, 1536, 9, 5, "C:RECYCLE"},
        {0x40D7A6B8, CacheObject::kFormat, 0, 1, kModule, 840, 1, 148, "C:SHIPPING"},
        {0x2E6F1385, CacheObject::kFormat, 0, 2, kModule, 512, 6, 21, "C:PALLET"},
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
    rendering.SetHandler(EscapeCode::kSetCacheConfiguration, MakeHandler<CacheConfiguration>(cache));
    rendering.SetHandler(EscapeCode::kCacheCommand, MakeHandler<CacheCommand>(cache));
    rendering.SetHandler(EscapeCode::kCacheObjectAction, MakeHandler<CacheObjectRequest>(cache));
}
