// What every test includes.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "core/library/array.h"
#include "core/library/handles.h"

// Tests that start threads, or open a dialog that does, run on the 64-bit build only, the one with the trapping
// run-time checks.
#define SKIP_WITHOUT_THREADS() \
    if (sizeof(void*) == 4) GTEST_SKIP() << "threads are tested on the 64-bit build"

inline void PrintTo(const OString& text, std::ostream* out) {
    *out << testing::PrintToString(OString::ToUtf8(text).GetNarrowView().data());
}
inline std::ostream& operator<<(std::ostream& out, const OString& text) {
    return out << OString::ToUtf8(text).GetNarrow();
}

// Text with NULs in it needs a std::string_view literal ("a\0b"sv).
inline ByteBuffer ToBytes(std::string_view text) { return ByteBuffer(AsBytes(text.data(), text.size())); }
inline std::string ToText(Bytes bytes) { return {bytes.begin(), bytes.end()}; }
// "4B 4C4A" gives three bytes.
ByteBuffer HexBytes(std::string_view hex);

// Bytes that end at an unreadable page, so that any access past them crashes the test.
class GuardedBuffer : NonCopyable {
public:
    explicit GuardedBuffer(size_t size);
    explicit GuardedBuffer(Bytes content);
    ~GuardedBuffer();

    u8* data() const { return bytes.data(); }
    u32 size() const { return static_cast<u32>(bytes.size()); }
    u8* begin() const { return data(); }
    u8* end() const { return data() + size(); }
    template <typename T>
    T* As() const {
        return reinterpret_cast<T*>(data());
    }

private:
    void* pages;
    MutableBytes bytes;
};

// A new directory that is removed with all that it holds.
class TempDirectory : NonCopyable {
public:
    TempDirectory();
    ~TempDirectory();

    const OString& GetPath() const { return path; }
    OString PathOf(const OString& name) const { return path + '\\' + name; }
    // Gives the file's path.
    OString Write(const OString& name, Bytes content) const;
    OString Write(const OString& name, std::string_view content) const { return Write(name, ToBytes(content)); }
    std::string Read(const OString& name) const;

private:
    OString path;
};

// Takes the road of another driver directory until the scope ends: "2" is NT 4, "system" is Windows 9x.
class ScopedPlatform : NonCopyable {
public:
    explicit ScopedPlatform(const OString& directoryName);
    ~ScopedPlatform();
};

// The driver directory that the build staged, and the library in it.
OString GetStageDirectory();
OString GetStagedLibraryPath();
