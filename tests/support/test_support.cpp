#include "support/test_support.h"

#include <filesystem>

#include "core/library/cstring.h"
#include "core/library/file.h"
#include "core/library/platform.h"

ByteBuffer HexBytes(std::string_view hex) {
    std::string digits(hex);
    std::erase(digits, ' ');
    ByteBuffer bytes(digits.size() / 2);
    for (u32 i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<u8>(HexDigitValue(digits[2 * i]) * 16 + HexDigitValue(digits[2 * i + 1]));
    }
    return bytes;
}

GuardedBuffer::GuardedBuffer(size_t size) {
    constexpr size_t kPage = 4096;
    const size_t usable = (size / kPage + 1) * kPage;
    pages = VirtualAlloc(nullptr, usable + kPage, MEM_RESERVE, PAGE_NOACCESS);
    VirtualAlloc(pages, usable, MEM_COMMIT, PAGE_READWRITE);
    bytes = {static_cast<u8*>(pages) + usable - size, size};
}

GuardedBuffer::GuardedBuffer(Bytes content) : GuardedBuffer(content.size()) { std::ranges::copy(content, begin()); }

GuardedBuffer::~GuardedBuffer() { VirtualFree(pages, 0, MEM_RELEASE); }

TempDirectory::TempDirectory() : path(OFile::MakeTempFileName("tst")) {
    OFile::Delete(path);
    EXPECT_TRUE(CreateDirectoryW(path.GetWide(), nullptr));
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path.GetWide(), ignored);
}

OString TempDirectory::Write(const OString& name, Bytes content) const {
    EXPECT_TRUE(OFile::WriteAll(PathOf(name), content)) << name;
    return PathOf(name);
}

std::string TempDirectory::Read(const OString& name) const {
    ByteBuffer content;
    EXPECT_TRUE(OFile::ReadAll(PathOf(name), content)) << name;
    return ToText(content);
}

ScopedPlatform::ScopedPlatform(const OString& directoryName) { SelectPlatform("C:\\" + directoryName); }

ScopedPlatform::~ScopedPlatform() { SelectPlatform(GetModuleDirectory()); }

OString GetStageDirectory() {
    OString program;
    GetModuleFileNameW(nullptr, program.GetWideBuffer(MAX_PATH), MAX_PATH);
    return program.GetPathDirectory().GetPathDirectory().GetPathDirectory() + "\\stage\\3";
}

OString GetStagedLibraryPath() { return GetStageDirectory() + "\\twdplui.dll"; }
