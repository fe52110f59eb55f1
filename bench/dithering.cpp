// How the time of dithering grows with the picture.

#include <bit>

#include "bench/bench_printer.h"
#include "bench/benchmarks.h"
#include "core/library/image_dither.h"

namespace {

constexpr int kRounds = 11;
constexpr double kLimit = 4.5;
constexpr u32 kSmallWidth = 1200;
constexpr u32 kSmallHeight = 1800;
constexpr u32 kScale = 2;
constexpr u32 kBytesPerPixel = 3;

constexpr struct {
    const char* name;
    DitherMethod method;
} kMethods[] = {
    {"Threshold", DitherMethod::kThreshold},       {"Matrix", DitherMethod::kMatrix},
    {"Pattern", DitherMethod::kPattern},           {"Screen", DitherMethod::kScreen},
    {"Error diffusion", DitherMethod::kDiffusion},
};

using DitherEntryPoint = void WINAPI(ImageDither*);

// Dithering only computes, so this leaves out the time that other programs have the processor.
Milliseconds GetProcessorTime() {
    using FileTimeTicks = std::chrono::duration<u64, std::ratio<1, 10'000'000>>;
    FILETIME created, exited, kernel, user;
    Require(GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user), "the thread's times");
    return FileTimeTicks(std::bit_cast<u64>(user));
}

// Each picture is new, for dithering works in place. Its grey ramps look the same at every size.
Milliseconds TimeDithering(DitherEntryPoint* dither, DitherMethod method, u32 width, u32 height, u32 repeats) {
    ByteBuffer pixels(size_t{width} * height * kBytesPerPixel);
    Milliseconds total{};
    for (u32 i = 0; i < repeats; ++i) {
        u32 position = 0;
        for (u8& byte : pixels) byte = static_cast<u8>(position++ / kBytesPerPixel);
        ImageDither block;
        block.SetImage(pixels.data(), width, height);
        block.SetParameters({.method = method});
        const Milliseconds start = GetProcessorTime();
        dither(&block);
        total += GetProcessorTime() - start;
    }
    return total / repeats;
}

}  // namespace

void MeasureDithering(Run& run) {
    const UniqueModule library(LoadLibraryW(run.stagedLibrary.GetWide()));
    auto* dither = GetExport<DitherEntryPoint>(library.Get(), "X16_ImageDither_Dither");

    run.report.BeginTable("Dithering", "2400 x 3600", "1200 x 1800");
    for (const auto& [name, method] : kMethods) {
        // The clock is coarse, so the small picture is repeated.
        auto rounds = Interleave(
            kRounds, [&] { return TimeDithering(dither, method, kScale * kSmallWidth, kScale * kSmallHeight, 1); },
            [&] { return TimeDithering(dither, method, kSmallWidth, kSmallHeight, kScale * kScale); });
        run.report.AddRatio(name, rounds, kLimit);
    }
}
