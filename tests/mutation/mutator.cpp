#include "mutation/mutator.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace std::literals;

constexpr u32 kMostChanges = 4;
// Sizes, counts and offsets gather at the start of most formats.
constexpr size_t kHeaderSize = 48;
constexpr size_t kLongestRun = 2000;

constexpr u32 kLimits[] = {0,      1,      2,       3,         4,          8,          16,         32,
                           100,    0x7F,   0x80,    0xFF,      0x100,      1000,       0x7FFF,     0x8000,
                           0xFFFE, 0xFFFF, 0x10000, 0x1000000, 0x40000000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

// clang-format off
constexpr std::string_view kLimitTexts[] = {
    "0", "1", "-1", "255", "256", "32767", "32768", "65535", "65536", "1000000", "0.001", "2147483647", "2147483648",
    "-2147483648", "4294967295", "1e99", "99999999999999999999"};
// clang-format on

constexpr std::string_view kCommonWords[] = {"",   " ", "\t", "\r", "\n", "\0"sv, "=",  ",",  ";",    ":",
                                             "\"", "'", "\\", "/",  "*",  "%",    "%s", "%1", "\xFF", "\xE4\xB8\xAD"};

constexpr char kDigits[] = "0123456789";

}  // namespace

// SplitMix64, because the standard distributions may differ between the two builds.
u32 Mutator::Next() {
    u64 mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<u32>(mixed ^ mixed >> 31);
}

u32 Mutator::PickNumber(u32 present, size_t inputSize) {
    constexpr u32 kStep = 8;
    switch (Below(8)) {
        case 0: return Next();
        case 1: return present ^ 1u << Below(16);
        case 2: return present + Below(2 * kStep + 1) - kStep;
        case 3: return static_cast<u32>(inputSize) - Below(kStep);
        case 4: return 0 - present;
        default: return Pick(kLimits);
    }
}

void Mutator::DamageNumbers(std::span<char> bytes) {
    for (u32 changes = 1 + Below(kMostChanges); changes > 0; --changes) {
        const size_t width = size_t{1} << Below(3);
        if (width > bytes.size()) continue;
        const size_t reach = OneIn(4) ? std::min(bytes.size(), kHeaderSize) : bytes.size();
        // Packed records have their 32-bit fields at any even offset.
        const size_t alignment = std::min<size_t>(width, 2);
        char* place = &bytes[Below(reach - width + 1) / alignment * alignment];

        u32 number = 0;
        std::memcpy(&number, place, width);
        number = PickNumber(number, bytes.size());
        std::memcpy(place, &number, width);
    }
}

void Mutator::Reshape(std::string& bytes) {
    const size_t start = Below(bytes.size());
    const size_t length = 1 + Below(bytes.size() - start);
    switch (Below(3)) {
        case 0: bytes.resize(start); break;
        case 1: bytes.erase(start, length); break;
        default: bytes.insert(start, bytes.substr(start, length));
    }
}

std::string Mutator::DamageBytes(std::string bytes) {
    const bool reshapes = OneIn(4);
    if (reshapes) Reshape(bytes);
    if (!reshapes || OneIn(2)) DamageNumbers(bytes);
    return bytes;
}

std::string Mutator::PickWord(Words words) {
    const std::string word(words.empty() || OneIn(3) ? Pick(kCommonWords) : Pick(words));
    if (!OneIn(10)) return word;
    std::string run;
    for (const size_t length = Below(kLongestRun); run.size() < length;) run += word.empty() ? "x" : word;
    return run;
}

void Mutator::ReplaceDigits(std::string& line) {
    size_t start = line.find_first_of(kDigits, Below(line.size()));
    if (start == line.npos) start = line.find_first_of(kDigits);
    if (start == line.npos) return;
    line.replace(start, line.find_first_not_of(kDigits, start) - start, Pick(kLimitTexts));
}

void Mutator::DamageLine(std::vector<std::string>& lines, Words words) {
    const std::string other = Pick(lines);
    std::string& line = Pick(lines);
    const size_t end = line.find_last_not_of("\r\n") + 1;
    const size_t value = line.find('=') + 1;
    const size_t place = Below(end + 1);
    switch (Below(10)) {
        case 0: line.clear(); break;
        case 1: line += other; break;
        case 2: line.replace(value, line.npos, other.substr(other.find('=') + 1)); break;
        case 3: line.replace(value, end - value, PickWord(words)); break;
        case 4: line.replace(value, end - value, Pick(kLimitTexts)); break;
        case 5: line.insert(place, PickWord(words)); break;
        case 6: line.insert(end - (end > 0), PickWord(words)); break;  // Before a closing bracket or quote.
        case 7: line.erase(place, Below(end - place + 1)); break;
        default: ReplaceDigits(line);
    }
}

std::string Mutator::DamageText(std::string text, Words words) {
    std::vector<std::string> lines = SplitBehind(text, "\n");
    if (lines.empty()) return text;
    for (u32 changes = 1 + Below(kMostChanges); changes > 0; --changes) DamageLine(lines, words);
    text = Concatenate(lines);
    return OneIn(8) ? DamageBytes(text) : text;
}

std::vector<std::string> SplitBehind(std::string_view text, std::string_view ending) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const size_t found = text.find(ending);
        pieces.emplace_back(text.substr(0, found == text.npos ? found : found + ending.size()));
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

std::string Concatenate(const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& piece : pieces) text += piece;
    return text;
}
