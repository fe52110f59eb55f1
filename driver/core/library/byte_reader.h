// The bounds-checked reader for bytes that come from outside: files, stored values, answers of peers.
#pragma once

#include <optional>

#include "core/library/memory.h"
#include "core/library/ostring.h"

// A read that does not fit gives nothing and leaves the position where it was.
class ByteReader {
public:
    explicit ByteReader(Bytes source) : bytes(source) {}

    size_t GetPosition() const { return position; }
    size_t GetRemaining() const { return bytes.size() - position; }
    Bytes GetRest() const { return bytes.subspan(position); }

    [[nodiscard]] bool Seek(size_t offset) {
        if (offset > bytes.size()) return false;
        position = offset;
        return true;
    }
    [[nodiscard]] bool Skip(size_t count) { return ReadBytes(count).has_value(); }

    [[nodiscard]] std::optional<Bytes> ReadBytes(size_t count) {
        if (count > GetRemaining()) return std::nullopt;
        position += count;
        return bytes.subspan(position - count, count);
    }

    // A little-endian number or a record.
    template <typename T>
    [[nodiscard]] bool Read(T& value) {
        const auto source = ReadBytes(AsBytes(value).size());
        if (source) MemCopy(&value, source->data(), sizeof value);
        return source.has_value();
    }
    template <typename T>
    [[nodiscard]] std::optional<T> Read() {
        T value{};
        return Read(value) ? std::optional<T>(value) : std::nullopt;
    }
    // Leaves the position alone.
    template <typename T>
    [[nodiscard]] std::optional<T> ReadAt(size_t offset) const {
        ByteReader reader(bytes);
        return reader.Seek(offset) ? reader.Read<T>() : std::nullopt;
    }
    // Copies what is left over the start of a record, for records that older writers stored shorter.
    template <typename T>
    size_t ReadPartial(T& record) {
        const size_t count = std::min(GetRemaining(), AsBytes(record).size());
        MemCopy(&record, GetRest().data(), count);
        position += count;
        return count;
    }

    // Text up to and past its NUL; it ends with the bytes at the latest.
    OString ReadNarrowText() { return ReadText<char>(); }
    OString ReadWideText() { return ReadText<wchar_t>(); }

private:
    template <typename Char>
    OString ReadText() {
        std::basic_string<Char> text;
        for (Char c{}; Read(c) && c;) text += c;
        return OString(text.c_str());
    }

    Bytes bytes;
    size_t position = 0;
};
