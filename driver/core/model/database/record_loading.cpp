// How a model database gets its records: from the process-wide cache, or by building them and leaving a copy there.
#include "core/library/base64.h"
#include "core/model/database/model_cache.h"
#include "core/model/database/model_database.h"

namespace {

constexpr wchar_t kStampKey[] = L"MODEL:Synchronization";
// Custom data is filled up with zeros to its stated length, but a damaged length must not cost gigabytes.
constexpr u32 kLongestPaddedData = 0x10000;

}  // namespace

// A database that was bound under another stamp may still follow links that have since been changed, so what it
// builds is kept from later ones.
void ModelDatabase::ShareRecord(ModelObjectCacheGuard& cache, const OString& key, Bytes record) const {
    if (cache.GetStamp() == stamp) cache.Store(key, record);
}

template <typename Record>
Record ModelDatabase::LoadRecord(const char* name, Record (ModelDatabase::*build)()) {
    const OString key = GetRecordKey(name);
    ModelObjectCacheGuard cache;
    Record record{};
    if (!cache.Read(key, AsMutableBytes(record))) {
        record = (this->*build)();
        ShareRecord(cache, key, AsBytes(record));
    }
    return record;
}

void ModelDatabase::LoadModelData() {
    ModelObjectCacheGuard cache;
    stamp = printerKey.GetDword(kStampKey, 0);
    cache.SetStamp(stamp);
    ForgetModelSection();
    modelData = LoadRecord("ModelData", &ModelDatabase::BuildModelData);
}

void ModelDatabase::InvalidateRecords() {
    // Held throughout, so that no other thread picks the same stamp or meets the node without one.
    const ModelObjectCacheGuard cache;
    const u32 stored = printerKey.GetDword(kStampKey, 0);
    u32 fresh = GetTickCount();
    while (fresh == stored || fresh == cache.GetStamp()) ++fresh;

    printerKey.Delete("MODEL:", true);
    printerKey.SetDword(kStampKey, fresh);
    printerKey.SetByte("MODEL:Screen Font Mapping", 0);
    LoadModelData();
}

const ManufacturerInfo& ModelDatabase::LoadManufacturerInfo() {
    if (!manufacturerInfo) manufacturerInfo = LoadRecord("ManufacturerInfo", &ModelDatabase::BuildManufacturerInfo);
    return *manufacturerInfo;
}

const DriverInfo& ModelDatabase::LoadDriverInfo() {
    if (!driverInfo) driverInfo = LoadRecord("DriverInfo", &ModelDatabase::BuildDriverInfo);
    return *driverInfo;
}

const CapabilitiesData& ModelDatabase::LoadCapabilities() {
    if (!capabilities) capabilities = LoadRecord("CapabilitiesData", &ModelDatabase::BuildCapabilities);
    return *capabilities;
}

const RfidCapabilities& ModelDatabase::LoadRfidCapabilities() {
    if (!rfidCapabilities) rfidCapabilities = LoadRecord("RFIDCapabilities", &ModelDatabase::BuildRfidCapabilities);
    return *rfidCapabilities;
}

Bytes ModelDatabase::LoadCustomData() {
    if (customData) return *customData;

    const OString key = GetRecordKey("~CustomData");
    ModelObjectCacheGuard cache;
    customData.emplace(cache.GetSize(key));
    if (customData->empty() || !cache.Read(key, *customData)) {
        customData = BuildCustomData();
        ShareRecord(cache, key, *customData);
    }
    return *customData;
}

ByteBuffer ModelDatabase::BuildCustomData() {
    SelectLevel(ModelSectionLevel::kCustomData);
    ByteBuffer data;
    if (!Base64DecodeBuffer(GetValue("Data").GetNarrowBytes(), data)) return {};
    const i64 length = std::clamp<i64>(GetInt("Data.Length"), 0, std::max(data.size(), kLongestPaddedData));
    if (!data.SetSize(length)) return {};
    return data;
}
