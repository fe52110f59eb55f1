#include "core/library/file.h"

namespace {

constexpr u32 kShareMask = 0x00F0;
constexpr u32 kReadAheadSize = 4096;

UniqueHandle OpenHandle(const OString& path, u32 mode) {
    DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE;
    switch (mode & kShareMask) {
        case OFile::kShareNone: sharing = 0; break;
        case OFile::kShareRead: sharing = FILE_SHARE_READ; break;
        case OFile::kShareWrite: sharing = FILE_SHARE_WRITE; break;
    }
    const DWORD access = mode & OFile::kWrite ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
    return UniqueHandle(CreateFileW(path.GetWide(), access, sharing, nullptr,
                                    mode & OFile::kCreate ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                    nullptr));
}

}  // namespace

u32 OutputStream::WriteRaw(const void*, u32) { return 0; }

u32 OutputStream::Write(const void* data, u32 size) {
    for (Bytes rest = AsBytes(data, size); !rest.empty();) {
        const size_t count = std::min(buffer.size() - used, rest.size());
        MemCopy(&buffer[used], rest.data(), count);
        used += static_cast<u32>(count);
        rest = rest.subspan(count);
        if (used == buffer.size() && Flush() < buffer.size()) return 0;
    }
    return size;
}

u32 OutputStream::Flush() {
    const u32 count = std::exchange(used, 0);
    if (count == 0) return 0;
    SetLastError(ERROR_SUCCESS);
    const u32 written = WriteRaw(buffer.data(), count);
    if (written < count && !writeError) writeError = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
    return written;
}

u32 OutputStream::WriteString(const OString& text) {
    OString converted = text;
    converted.SetCodePage(codePage);
    return WriteBytes(converted.GetNarrowBytes());
}

OutputStream& OutputStream::operator<<(const OString& text) {
    WriteString(text);
    return *this;
}

void OutputStream::ResetStream() {
    used = 0;
    writeError = ERROR_SUCCESS;
}

OutputStream& EndLine(OutputStream& stream) { return stream << "\r\n"; }

bool OFile::Open(const OString& filePath, u32 mode) {
    Close();
    ResetStream();
    path = filePath;
    handle = OpenHandle(path, mode);
    if (handle && (mode & kWrite)) {
        if (mode & kAppend) {
            Seek(0, FILE_END);
        } else if (GetFileType(handle.Get()) == FILE_TYPE_DISK && !SetEndOfFile(handle.Get())) {
            // Another program has the file mapped. Its old end would stay behind the new content.
            handle.Reset();
        }
    }
    return IsOpen();
}

bool OFile::Close() {
    Flush();
    DropReadAhead();
    handle.Reset();
    if (GetWriteError()) SetLastError(GetWriteError());
    return !GetWriteError();
}

void OFile::DropReadAhead() {
    const LONG unread = static_cast<LONG>(readAhead.size() - readAheadPosition);
    if (unread) SetFilePointer(handle.Get(), -unread, nullptr, FILE_CURRENT);
    readAhead.Clear();
    readAheadPosition = 0;
}

u32 OFile::WriteRaw(const void* data, u32 size) {
    DropReadAhead();
    DWORD written = 0;
    return handle && WriteFile(handle.Get(), data, size, &written, nullptr) ? written : 0;
}

u32 OFile::Seek(i32 offset, u32 method) {
    if (!handle) return 0;
    Flush();
    DropReadAhead();
    return SetFilePointer(handle.Get(), offset, nullptr, method);
}

u32 OFile::GetSize() const { return handle ? GetFileSize(handle.Get(), nullptr) : 0; }

u32 OFile::Read(void* buffer, u32 count) {
    DropReadAhead();
    DWORD read = 0;
    return handle && ReadFile(handle.Get(), buffer, count, &read, nullptr) ? read : 0;
}

bool OFile::ReadRest(ByteBuffer& bytes) {
    if (!handle) return false;
    const u32 position = Seek(0, FILE_CURRENT);
    if (!bytes.SetSize(std::max(GetSize(), position) - position)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    return bytes.empty() || Read(bytes.data(), bytes.size()) == bytes.size();
}

bool OFile::ReadLine(OString& line) {
    // Far above any line of ours; the limit keeps a huge foreign file from exhausting the host's memory.
    constexpr size_t kMaxLineLength = 16 << 20;
    std::string bytes;
    for (char c = 0; c != '\n' && bytes.size() < kMaxLineLength;) {
        if (readAheadPosition == readAhead.size()) {
            ByteBuffer block(kReadAheadSize);
            block.SetSize(Read(block.data(), block.size()));
            if (block.empty()) break;
            readAhead = std::move(block);
        }
        c = static_cast<char>(readAhead[readAheadPosition++]);
        if (c) bytes += c;
    }
    if (bytes.empty()) return false;

    OString text;
    text.SetCodePage(GetCodePage());
    text = bytes.c_str();
    text.TrimRight("\r\n").SetCodePage(line.GetCodePage());
    line = text;
    return true;
}

bool OFile::ReadAll(const OString& path, ByteBuffer& bytes) { return OFile(path, kRead).ReadRest(bytes); }

bool OFile::WriteAll(const OString& path, Bytes bytes) {
    OFile file;
    if (!file.Open(path, kCreate | kWrite)) return false;
    file.WriteBytes(bytes);
    return file.Close();
}

bool OFile::Exists(const OString& path) { return static_cast<bool>(OpenHandle(path, kRead)); }

bool OFile::Delete(const OString& path) { return DeleteFileW(path.GetWide()); }

OString OFile::MakeTempFileName(const OString& prefix, u32 unique) {
    wchar_t directory[MAX_PATH + 1] = {};
    wchar_t name[MAX_PATH + 1] = {};
    const bool made = GetTempPathW(MAX_PATH, directory) && GetTempFileNameW(directory, prefix.GetWide(), unique, name);
    return made ? OString(name) : OString();
}

bool OFile::SetAttributes(const OString& path, u32 attributes) {
    return SetFileAttributesW(path.GetWide(), attributes ? attributes : FILE_ATTRIBUTE_NORMAL);
}

bool OFile::GetTime(const OString& path, FILETIME* created, FILETIME* accessed, FILETIME* written) {
    const UniqueHandle file = OpenHandle(path, kRead);
    return file && GetFileTime(file.Get(), created, accessed, written);
}

bool OFile::SetTime(const OString& path, const FILETIME* created, const FILETIME* accessed, const FILETIME* written) {
    const UniqueHandle file = OpenHandle(path, kWrite);
    return file && SetFileTime(file.Get(), created, accessed, written);
}
