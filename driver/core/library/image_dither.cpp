#include "core/library/image_dither.h"

#include <array>

#include "core/library/memory.h"
#include "core/library/numbers.h"

namespace {

using Pixel = std::array<u8, 3>;
enum Channel { kBlue, kGreen, kRed };

constexpr i32 kMaxExtent = INT16_MAX;
constexpr u8 kMidLevel = 128;

// clang-format off
constexpr u8 kMatrix2[] = {0, 2,
                           3, 1};
constexpr u8 kMatrix4[] = { 0,  8,  2, 10,
                           12,  4, 14,  6,
                            3, 11,  1,  9,
                           15,  7, 13,  5};
constexpr u8 kMatrix8[] = { 0, 32,  8, 40,  2, 34, 10, 42,
                           48, 16, 56, 24, 50, 18, 58, 26,
                           12, 44,  4, 36, 14, 46,  6, 38,
                           60, 28, 52, 20, 62, 30, 54, 22,
                            3, 35, 11, 43,  1, 33,  9, 41,
                           51, 19, 59, 27, 49, 17, 57, 25,
                           15, 47,  7, 39, 13, 45,  5, 37,
                           63, 31, 55, 23, 61, 29, 53, 21};
constexpr u8 kPattern2[] = {0, 1,
                            2, 3};
constexpr u8 kPattern4[] = { 0,  2,  8, 10,
                             4,  6, 12, 14,
                             9, 11,  1,  3,
                            13, 15,  5,  7};
constexpr u8 kPattern6[] = {16, 12, 14, 18, 22, 20,
                             8,  0,  2, 26, 34, 32,
                            10,  4,  6, 24, 30, 28,
                            19, 23, 21, 17, 13, 15,
                            27, 35, 33,  9,  1,  3,
                            25, 31, 29, 11,  5,  7};
constexpr u8 kPattern8[] = {30, 24, 26, 28, 32, 38, 36, 34,
                            22,  0,  2, 14, 40, 62, 60, 48,
                            18,  4,  6, 12, 44, 58, 56, 50,
                            20, 10,  8, 16, 42, 52, 54, 46,
                            33, 39, 37, 35, 31, 25, 27, 29,
                            41, 63, 61, 49, 23,  1,  3, 15,
                            45, 59, 57, 51, 19,  5,  7, 13,
                            43, 53, 55, 47, 21, 11,  9, 17};
// clang-format on

struct OrderedTable {
    const u8* cells;
    u32 size;
    u32 multiplier;
};
constexpr OrderedTable kMatrices[] = {{kMatrix2, 2, 64}, {kMatrix4, 4, 16}, {kMatrix8, 8, 4}};
constexpr OrderedTable kPatterns[] = {{kPattern2, 2, 64}, {kPattern4, 4, 16}, {kPattern6, 6, 7}, {kPattern8, 8, 4}};

constexpr u32 kScreenSteps[] = {1,  1,  2,   3,   4,   6,   9,   13,  19,   28,   41,
                                60, 88, 129, 189, 277, 406, 595, 872, 1278, 1873, 2745};

struct Neighbour {
    int right;
    int down;
    int weight;
};
constexpr Neighbour kFloydSteinberg[] = {{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}};
constexpr Neighbour kJarvisJudiceNinke[] = {{1, 0, 7}, {2, 0, 5},  {-2, 1, 3}, {-1, 1, 5}, {0, 1, 7}, {1, 1, 5},
                                            {2, 1, 3}, {-2, 2, 1}, {-1, 2, 3}, {0, 2, 5},  {1, 2, 3}, {2, 2, 1}};

struct WeightSet {
    std::span<const Neighbour> neighbours;
    int divisor = 1;
};
constexpr WeightSet kWeightSets[] = {{kFloydSteinberg, 16}, {kJarvisJudiceNinke, 48}};

// The ink codes of packed colour output.
constexpr u8 kInkBlack = 1;
constexpr u8 kInkMagenta = 2;
constexpr u8 kInkCyan = 4;
constexpr u8 kInkYellow = 8;

u8 ToLevel(int value) { return static_cast<u8>(std::clamp(value, 0, 255)); }

Pixel ToPixel(u32 color) { return {GetBValue(color), GetGValue(color), GetRValue(color)}; }

// The "redmean" approximation of how different two colours look.
u32 ColorDistance(const Pixel& a, const Pixel& b) {
    const int mean = (a[kRed] + b[kRed]) >> 1;
    const int red = a[kRed] - b[kRed];
    const int green = a[kGreen] - b[kGreen];
    const int blue = a[kBlue] - b[kBlue];
    return ((512 + mean) * red * red >> 8) + 4 * green * green + ((767 - mean) * blue * blue >> 8);
}

template <size_t kCount>
const OrderedTable& Select(const OrderedTable (&tables)[kCount], int selector) {
    return tables[Clamp(selector, 0, kCount - 1)];
}

Pixel& PixelAt(const ImageDither& image, int x, int y) {
    return reinterpret_cast<Pixel*>(image.pixels)[static_cast<size_t>(y) * image.width + x];
}

bool HasImage(const ImageDither& image, i32 maxExtent) {
    return image.pixels && image.width > 0 && image.height > 0 && image.width <= maxExtent && image.height <= maxExtent;
}

template <typename Action>
void ForEachPixel(const ImageDither& image, Action action) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) action(PixelAt(image, x, y), x, y);
    }
}

void AdjustColors(const ImageDither& image) {
    const DitherParameters& parameters = image.parameters;
    const i16 offsets[] = {parameters.blueOffset, parameters.greenOffset, parameters.redOffset};

    // 16-bit arithmetic, and an inversion that turns 255 into 1: callers get these exact pixels.
    i16 levels[3][256];
    for (const Channel channel : {kBlue, kGreen, kRed}) {
        for (int level = 0; level < 256; ++level) {
            const int start = parameters.flags & DitherParameters::kInvert ? 256 - level : level;
            const i16 shifted = static_cast<i16>(start + parameters.brightness + offsets[channel]);
            levels[channel][level] =
                static_cast<i16>(MulDivRound(shifted - kMidLevel, parameters.contrast + 100, 100) + kMidLevel);
        }
    }

    ForEachPixel(image, [&](Pixel& pixel, int, int) {
        const int blue = levels[kBlue][pixel[kBlue]];
        const int green = levels[kGreen][pixel[kGreen]];
        const int red = levels[kRed][pixel[kRed]];
        if (image.colorMode == DitherColorMode::kGrey) {
            pixel.fill(ToLevel((6 * red + 11 * green + 3 * blue) / 20));
        } else {
            pixel = {ToLevel(blue), ToLevel(green), ToLevel(red)};
        }
    });
}

void Reflect(const ImageDither& image) {
    const auto row = [&](int y) { return std::span(&PixelAt(image, 0, y), image.width); };
    if (image.parameters.flags & DitherParameters::kMirror) {
        for (int y = 0; y < image.height; ++y) std::ranges::reverse(row(y));
    }
    if (image.parameters.flags & DitherParameters::kFlip) {
        for (int y = 0; y < image.height / 2; ++y) std::ranges::swap_ranges(row(y), row(image.height - 1 - y));
    }
}

struct Result {
    Pixel color;
    int paletteIndex = 0;
};

u8 GetPackedValue(DitherColorMode mode, const Result& result) {
    if (mode == DitherColorMode::kGrey) return result.color[kRed] != 0;
    if (mode == DitherColorMode::kPalette) return static_cast<u8>(result.paletteIndex);

    const u8 inks = (result.color[kBlue] ? 0 : kInkYellow) | (result.color[kRed] ? 0 : kInkCyan) |
                    (result.color[kGreen] ? 0 : kInkMagenta);
    const bool hasBlack =
        mode == DitherColorMode::kEightColorsWithBlack || mode == DitherColorMode::kEightColorsWithBlackAlias;
    return hasBlack && inks == (kInkYellow | kInkCyan | kInkMagenta) ? kInkBlack : inks;
}

void Store(const ImageDither& image, Pixel& pixel, const Result& result) {
    if (image.packed) {
        pixel[0] = GetPackedValue(image.colorMode, result);
    } else {
        pixel = result.color;
    }
}

template <typename IsLit>
Result SwitchChannels(Pixel pixel, IsLit isLit) {
    for (u8& level : pixel) level = isLit(level) ? 255 : 0;
    return {pixel};
}

template <typename TakesNearest>
Result ChooseFromPalette(ImageDither& image, const Pixel& pixel, TakesNearest takesNearest) {
    Pixel nearest;
    Pixel second;
    u32 nearestDistance = 0;
    u32 secondDistance = 0;
    image.FindNearestColor(pixel.data(), nearest.data(), second.data(), &nearestDistance, &secondDistance);
    return takesNearest(nearestDistance, secondDistance) ? Result{nearest, image.nearestIndex}
                                                         : Result{second, image.secondIndex};
}

Result Threshold(ImageDither& image, const Pixel& pixel) {
    if (image.colorMode != DitherColorMode::kPalette)
        return SwitchChannels(pixel, [](u8 level) { return level >= kMidLevel; });
    Pixel nearest;
    image.FindNearestColor(pixel.data(), nearest.data(), nullptr, nullptr, nullptr);
    return {nearest, image.nearestIndex};
}

u32 Shift(int position, i32 offset) { return static_cast<u32>(position) + std::max(offset, 0); }

void DitherOrdered(ImageDither& image, const OrderedTable& table) {
    ForEachPixel(image, [&](Pixel& pixel, int x, int y) {
        const u32 cell = Shift(y, image.yOffset) % table.size * table.size + Shift(x, image.xOffset) % table.size;
        const u32 limit = table.cells[cell] * table.multiplier;
        Store(image, pixel,
              image.colorMode == DitherColorMode::kPalette
                  ? ChooseFromPalette(image, pixel, [&](u32 d1, u32 d2) { return (d1 + d2) * limit < d2 * 255; })
                  : SwitchChannels(pixel, [&](u8 level) { return limit < level; }));
    });
}

void DitherScreen(ImageDither& image) {
    u32 down = 0;
    u32 right = 0;
    u32 period = 0;
    ImageDither::GetScreenSteps(std::max<i16>(image.parameters.screen, 0), &down, &right, &period);
    ForEachPixel(image, [&](Pixel& pixel, int x, int y) {
        const u32 phase = (Shift(y, image.yOffset) % period * down + Shift(x, image.xOffset) % period * right) % period;
        Store(image, pixel,
              image.colorMode == DitherColorMode::kPalette
                  ? ChooseFromPalette(image, pixel, [&](u32 d1, u32 d2) { return d2 * period > (d1 + d2) * phase; })
                  : SwitchChannels(pixel, [&](u8 level) { return level * period > phase * 256; }));
    });
}

// Thresholds, and hands each pixel's error on to the neighbours still to come.
void Diffuse(ImageDither& image, const WeightSet& weights) {
    const bool grey = image.colorMode == DitherColorMode::kGrey;
    ForEachPixel(image, [&](Pixel& pixel, int x, int y) {
        Result result = Threshold(image, pixel);
        if (grey) result.color.fill(result.color[0]);
        for (const Neighbour& neighbour : weights.neighbours) {
            const int column = x + neighbour.right;
            if (column < 0 || column >= image.width || y + neighbour.down >= image.height) continue;
            Pixel& target = PixelAt(image, column, y + neighbour.down);
            for (int channel = 0; channel < (grey ? 1 : 3); ++channel) {
                const int error = result.color[channel] - pixel[channel];
                target[channel] = ToLevel(target[channel] - error * neighbour.weight / weights.divisor);
            }
        }
        Store(image, pixel, result);
    });
}

}  // namespace

void ImageDither::SetImage(u8* image, u32 imageWidth, u32 imageHeight, u32 bytesPerRow) {
    pixels = image;
    width = imageWidth;
    height = imageHeight;
    stride = bytesPerRow ? bytesPerRow : imageWidth * sizeof(Pixel);
}

void ImageDither::SetPalette(std::span<const u32> colors) {
    if (colors.empty() || colors.size() > kMaxPaletteSize) return;
    std::ranges::copy(colors, palette);
    paletteCount = static_cast<i32>(colors.size());
}

void ImageDither::SetColorMode(DitherColorMode mode, bool packedOutput) {
    colorMode = mode;
    packed = packedOutput;
}

void ImageDither::GetScreenSteps(u32 index, u32* a, u32* b, u32* c) {
    index = std::min<u32>(index, DitherParameters::kMaxScreen);
    *a = kScreenSteps[index];
    *b = kScreenSteps[index + 1];
    *c = kScreenSteps[index + 2];
}

void ImageDither::FindNearestColor(const u8* pixel, u8* nearest, u8* second, u32* nearestDistance,
                                   u32* secondDistance) {
    nearestIndex = secondIndex = -1;
    if (!nearest) return;

    const int count = Clamp(paletteCount, 1, kMaxPaletteSize);
    u32 distances[kMaxPaletteSize];
    for (int i = 0; i < count; ++i)
        distances[i] = ColorDistance(ToPixel(palette[i]), {pixel[kBlue], pixel[kGreen], pixel[kRed]});
    const auto report = [&](int index, u8* color, u32* distance) {
        std::ranges::copy(ToPixel(palette[index]), color);
        if (distance) *distance = distances[index];
    };

    nearestIndex = static_cast<i32>(std::min_element(distances, distances + count) - distances);
    report(nearestIndex, nearest, nearestDistance);
    if (!second) return;

    for (int i = 0; i < count; ++i) {
        if (palette[i] != palette[nearestIndex] && (secondIndex < 0 || distances[i] < distances[secondIndex]))
            secondIndex = i;
    }
    if (secondIndex < 0) secondIndex = nearestIndex;
    report(secondIndex, second, secondDistance);
}

void ImageDither::Dither() {
    if (!HasImage(*this, kMaxExtent)) return;
    AdjustColors(*this);
    Reflect(*this);

    const size_t weightSet = parameters.weightSet;
    switch (parameters.method) {
        case DitherMethod::kThreshold: return Diffuse(*this, {});
        case DitherMethod::kMatrix: return DitherOrdered(*this, Select(kMatrices, parameters.matrix));
        case DitherMethod::kPattern: return DitherOrdered(*this, Select(kPatterns, parameters.pattern));
        case DitherMethod::kScreen: return DitherScreen(*this);
        case DitherMethod::kDiffusion:
        case DitherMethod::kDiffusionAlias:
            return Diffuse(*this, weightSet < std::size(kWeightSets) ? kWeightSets[weightSet] : WeightSet{});
    }
}

void ImageDither::DitherSmooth() {
    if (!HasImage(*this, kMaxExtent / 2)) return;
    ByteBuffer buffer(4 * sizeof(Pixel) * width * height);
    if (buffer.empty()) return;

    ImageDither doubled = *this;
    doubled.SetImage(buffer.data(), 2 * width, 2 * height);
    doubled.xOffset = doubled.yOffset = 0;
    ForEachPixel(doubled, [&](Pixel& pixel, int x, int y) { pixel = PixelAt(*this, x / 2, y / 2); });
    doubled.Dither();

    ForEachPixel(*this, [&](Pixel& pixel, int x, int y) {
        for (const Channel channel : {kBlue, kGreen, kRed}) {
            int sum = 0;
            for (int corner = 0; corner < 4; ++corner)
                sum += PixelAt(doubled, 2 * x + corner % 2, 2 * y + corner / 2)[channel];
            pixel[channel] = static_cast<u8>(sum / 4);
        }
    });
}
