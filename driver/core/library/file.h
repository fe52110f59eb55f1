// Buffered output streams and files.
#pragma once

#include <array>

#include "core/library/handles.h"
#include "core/library/memory.h"
#include "core/library/ostring.h"

// Gathers bytes into blocks for WriteRaw, and writes text in its code page.
class OutputStream : NonCopyable {
public:
    virtual ~OutputStream() = default;

    // Each gives the number of bytes taken; 0 on failure.
    virtual u32 WriteRaw(const void* data, u32 size);
    virtual u32 Write(const void* data, u32 size);
    virtual u32 Flush();
    u32 WriteBytes(Bytes bytes) { return Write(bytes.data(), static_cast<u32>(bytes.size())); }
    u32 WriteString(const OString& text);

    OutputStream& operator<<(const OString& text);
    OutputStream& operator<<(int value) { return *this << OString::FromInt(value); }
    OutputStream& operator<<(char) = delete;  // Would be written as a number.
    OutputStream& operator<<(OutputStream& (*manipulator)(OutputStream&)) { return manipulator(*this); }

    u32 GetCodePage() const { return codePage; }
    void SetCodePage(u32 textCodePage) { codePage = textCodePage; }
    // The system error of the first block that could not be written; 0 while all is well.
    DWORD GetWriteError() const { return writeError; }

protected:
    void ResetStream();

private:
    std::array<u8, 1024> buffer;
    u32 used = 0;
    u32 codePage = kCodePageSystem;
    DWORD writeError = ERROR_SUCCESS;
};

OutputStream& EndLine(OutputStream& stream);

class OFile : public OutputStream {
public:
    // Open modes. Without a share mode others may read and write.
    static constexpr u32 kRead = 0;
    static constexpr u32 kWrite = 0x0001;  // Empties the file, unless kAppend is given.
    static constexpr u32 kShareNone = 0x0010;
    static constexpr u32 kShareRead = 0x0020;
    static constexpr u32 kShareWrite = 0x0030;
    static constexpr u32 kCreate = 0x1000;
    static constexpr u32 kAppend = 0x2000;

    OFile() = default;
    OFile(const OString& filePath, u32 mode) { (void)Open(filePath, mode); }
    ~OFile() override { Close(); }

    [[nodiscard]] bool Open(const OString& filePath, u32 mode);
    // False, with the thread's last error set, when anything written since Open did not reach the file.
    bool Close();
    bool IsOpen() const { return static_cast<bool>(handle); }
    OString GetPath() const { return path; }
    OString GetFileName() const { return path.GetPathFileName(); }

    u32 WriteRaw(const void* data, u32 size) override;
    // `method` is FILE_BEGIN, FILE_CURRENT or FILE_END. Gives the new position.
    u32 Seek(i32 offset, u32 method = FILE_BEGIN);
    u32 GetSize() const;
    u32 Read(void* buffer, u32 count);
    // Everything from the position on.
    [[nodiscard]] bool ReadRest(ByteBuffer& bytes);
    // The next line in the stream's code page, without its end. False at the end of the file.
    bool ReadLine(OString& line);

    // Whole files. On failure the thread's last error says why.
    [[nodiscard]] static bool ReadAll(const OString& path, ByteBuffer& bytes);
    [[nodiscard]] static bool WriteAll(const OString& path, Bytes bytes);

    // Whether the file can be opened for reading.
    static bool Exists(const OString& path);
    static bool Delete(const OString& path);
    // With `unique` 0 the empty file is created. Empty on failure.
    static OString MakeTempFileName(const OString& prefix, u32 unique = 0);
    static bool SetAttributes(const OString& path, u32 attributes);
    static bool GetTime(const OString& path, FILETIME* created, FILETIME* accessed, FILETIME* written);
    static bool SetTime(const OString& path, const FILETIME* created, const FILETIME* accessed,
                        const FILETIME* written);

private:
    void DropReadAhead();

    OString path;
    UniqueHandle handle;
    // What ReadLine has fetched beyond its line.
    ByteBuffer readAhead;
    u32 readAheadPosition = 0;
};
