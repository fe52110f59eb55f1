#include "support/test_models.h"

#include "core/library/base64.h"
#include "core/library/checksum.h"
#include "core/library/compression.h"
#include "core/library/file.h"
#include "core/model/database/zip_archive.h"

namespace {

constexpr u16 kDosDate = (2001 - 1980) << 9 | 2 << 5 | 3;
constexpr u16 kDosTime = 4 << 11 | 5 << 5 | 6 / 2;

ByteBuffer Deflate(const std::string& content) {
    ByteBuffer packed(content.size() * 2 + 64);
    u32 size = packed.size();
    EXPECT_TRUE(LZ77::RawEncode(content.data(), content.size(), packed.data(), &size));
    packed.SetSize(size);
    return packed;
}

std::string MakeModelCode() {
    static int count = 0;
    const int number = count++;
    return {'t', static_cast<char>('a' + number / 26 % 26), static_cast<char>('a' + number % 26)};
}

std::string ToUpper(const std::string& text) { return OString(text.c_str()).MakeUpper().GetNarrow(); }

}  // namespace

ByteBuffer BuildArchive(const std::vector<TestEntry>& entries, ZipMethod method) {
    ByteBuffer archive;
    ByteBuffer directory;
    for (const auto& [name, content] : entries) {
        const ByteBuffer packed = method == ZipMethod::kStored ? ToBytes(content) : Deflate(content);
        const ZipEntryFacts facts{.method = method,
                                  .dosTime = kDosTime,
                                  .dosDate = kDosDate,
                                  .crc = CRC32(ToBytes(content)),
                                  .compressedSize = packed.size(),
                                  .size = static_cast<u32>(content.size()),
                                  .nameLength = static_cast<u16>(name.size())};
        directory.Append(AsBytes(ZipCentralHeader{
            .signature = ZipCentralHeader::kSignature, .facts = facts, .localHeaderOffset = archive.size()}));
        directory.Append(ToBytes(name));
        archive.Append(AsBytes(ZipLocalHeader{ZipLocalHeader::kSignature, facts}));
        archive.Append(ToBytes(name));
        archive.Append(packed);
    }
    const u16 count = static_cast<u16>(entries.size());
    const ZipEndRecord end{ZipEndRecord::kSignature, 0, 0, count, count, directory.size(), archive.size()};
    archive.Append(directory);
    archive.Append(AsBytes(end));
    return archive;
}

CustomModel::CustomModel() : modelCode(MakeModelCode()), driverName("Custom Model " + modelCode) {}

CustomModel::CustomModel(const ModelProfile& original) : CustomModel() {
    const std::string originalCode(original.dataFile, 3);
    const std::string originalManufacturer(original.dataFile + 3, 2);
    ZipArchive archive;
    for (const std::string& code : {std::string("base"), originalCode}) {
        const std::string fileName = originalManufacturer + '#' + code + ".ddz";
        EXPECT_TRUE(archive.AddArchive(GetStageDirectory() + '\\' + fileName.c_str())) << fileName;
    }
    for (const OString& entry : archive.ListEntries()) {
        std::string name = entry.GetNarrow();
        // The model's resource libraries go by its code.
        if (name.starts_with(originalCode + "-r[")) name.replace(0, originalCode.size(), modelCode);
        Put(name, ToText(archive.GetEntryData(entry)));
    }
    RenameSection("Driver.d", original.driverName, driverName);
    RenameSection("OEM.d", ToUpper(originalManufacturer), ToUpper(manufacturerCode));
}

CustomModel::~CustomModel() {
    if (!installedPath.IsEmpty()) OFile::Delete(installedPath);
}

CustomModel& CustomModel::Set(const std::string& file, const std::string& lines) {
    GetContent(file + ".d") += "\n[.default]\n" + lines;
    return *this;
}

CustomModel& CustomModel::Put(const std::string& name, const std::string& content) {
    GetContent(name) = content;
    return *this;
}

CustomModel& CustomModel::Remove(const std::string& name) {
    EXPECT_EQ(std::erase_if(entries, [&](const TestEntry& entry) { return entry.name == name; }), 1) << name;
    return *this;
}

CustomModel& CustomModel::SetRecord(Bytes record) {
    ByteBuffer text;
    EXPECT_TRUE(Base64EncodeBuffer(record, text));
    return Set("CustomData", "Data=" + ToText(text) + "\nData.Length=" + std::to_string(record.size()));
}

CustomModel& CustomModel::SetDriverName(const std::string& name) {
    RenameSection("Driver.d", std::exchange(driverName, name), name);
    return *this;
}

CustomModel& CustomModel::SetManufacturerCode(const std::string& code) {
    RenameSection("OEM.d", ToUpper(std::exchange(manufacturerCode, code)), ToUpper(code));
    return *this;
}

TestPrinterOptions CustomModel::Install(const OString& directory) {
    installedPath = directory + '\\' + (manufacturerCode + '#' + modelCode + ".ddz").c_str();
    EXPECT_TRUE(OFile::WriteAll(installedPath, BuildArchive(entries, ZipMethod::kStored))) << installedPath;
    return {.driverName = driverName.c_str(), .dataFile = (modelCode + manufacturerCode + ".ini").c_str()};
}

std::string& CustomModel::GetContent(const std::string& name) {
    const auto entry = std::ranges::find(entries, name, &TestEntry::name);
    return entry != entries.end() ? entry->content : entries.emplace_back(TestEntry{name}).content;
}

void CustomModel::RenameSection(const std::string& name, const std::string& from, const std::string& to) {
    const auto entry = std::ranges::find(entries, name, &TestEntry::name);
    if (entry == entries.end()) return;
    const size_t header = entry->content.find('[' + from + ']');
    if (header != std::string::npos) entry->content.replace(header + 1, from.size(), to);
}
