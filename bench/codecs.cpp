// The checksum and the container, against zlib called directly.

#include <zlib.h>

#include <random>

#include "bench/bench_printer.h"
#include "bench/benchmarks.h"

namespace {

// Odd, so that the median has as many rounds below it as above: index 50 of 0 to 100.
constexpr int kRounds = 101;
constexpr double kLimit = 1.2;
constexpr u32 kSampleSize = 256 * 1024;

using Checksum = u32 WINAPI(const void* data, u32 size, u32 crc);
using Codec = bool WINAPI(const void* source, u32 size, void* destination, u32* destinationSize);

// Short runs of a few values, which pack about as well as a label's bitmap.
ByteBuffer MakeSample() {
    ByteBuffer sample(kSampleSize);
    std::minstd_rand random;
    u8 value = 0;
    for (u8& byte : sample) {
        // One byte in eight, on average, draws a new value out of 16. The generator keeps its
        // default seed, so each run of the program codes the same bytes.
        if (random() % 8 == 0) value = static_cast<u8>(random() % 16);
        byte = value;
    }
    return sample;
}

// Both give the part of `room` that was filled.
Bytes Apply(Codec* codec, Bytes source, ByteBuffer& room) {
    // Goes in as the capacity and comes back as the number of bytes written. The result is a view
    // into `room`, good until the next call that fills it.
    u32 size = room.size();
    Require(codec(source.data(), static_cast<u32>(source.size()), room.data(), &size), "the library to code the data");
    return Bytes(room).first(size);
}

// Fits both compress and uncompress, which share one signature. Here the destination comes first,
// unlike in the library's functions.
Bytes Apply(decltype(compress)* codec, Bytes source, ByteBuffer& room) {
    uLongf size = room.size();
    Require(codec(room.data(), &size, source.data(), static_cast<uLong>(source.size())) == Z_OK,
            "zlib to code the data");
    return Bytes(room).first(size);
}

}  // namespace

void MeasureCodecs(Run& run) {
    const UniqueModule library(LoadLibraryW(run.stagedLibrary.GetWide()));
    auto* checksum = GetExport<Checksum>(library.Get(), "X16_CRC32");
    auto* encode = GetExport<Codec>(library.Get(), "X16_LZ77_Encode");
    auto* decode = GetExport<Codec>(library.Get(), "X16_LZ77_Decode");

    const ByteBuffer sample = MakeSample();
    ByteBuffer room(2 * kSampleSize);
    // Both results need buffers of their own, since each Apply overwrites `room`.
    const ByteBuffer container(Apply(encode, sample, room));
    const ByteBuffer stream(Apply(compress, sample, room));
    // A wrong decoder could look fast, so the round trip is checked before any time is taken.
    Require(std::ranges::equal(Apply(decode, container, room), sample), "the container to give the data back");

    const auto compare = [&](const char* name, const auto& call, const auto& callZlib) {
        auto rounds = Interleave(
            kRounds, [&] { return Time(call); }, [&] { return Time(callZlib); });
        run.report.AddRatio(name, rounds, kLimit);
    };
    run.report.BeginTable("Codecs, on 256 KB", "library", "zlib");
    compare(
        "X16_CRC32", [&] { checksum(sample.data(), kSampleSize, 0); }, [&] { crc32(0, sample.data(), kSampleSize); });
    compare(
        "X16_LZ77_Encode", [&] { Apply(encode, sample, room); }, [&] { Apply(compress, sample, room); });
    // The formats differ, so each decoder reads what its own encoder wrote.
    compare(
        "X16_LZ77_Decode", [&] { Apply(decode, container, room); }, [&] { Apply(uncompress, stream, room); });
}
