// Random damage to bytes and texts. Every choice follows from the two numbers that the mutator is made with.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/library/win32.h"

// What means something in a format's text, and is therefore worth inserting.
using Words = std::span<const std::string_view>;

class Mutator {
public:
    Mutator(u32 seed, u32 inputNumber) : state(u64{seed} << 32 | inputNumber) {}

    // 0 for a limit of 0.
    u32 Below(size_t limit) { return limit ? Next() % limit : 0; }
    bool OneIn(u32 cases) { return Below(cases) == 0; }
    template <typename Range>
    auto& Pick(Range& items) {
        return std::begin(items)[Below(std::ranges::distance(items))];
    }

    // Overwrites a few numbers, mostly with values at some limit.
    void DamageNumbers(std::span<char> bytes);
    // The same, and now and then cuts, drops or repeats a stretch.
    std::string DamageBytes(std::string bytes);
    // Changes numbers, values and whole lines, and now and then any byte.
    std::string DamageText(std::string text, Words words = {});

private:
    u32 Next();
    u32 PickNumber(u32 present, size_t inputSize);
    std::string PickWord(Words words);
    void Reshape(std::string& bytes);
    void ReplaceDigits(std::string& line);
    void DamageLine(std::vector<std::string>& lines, Words words);

    u64 state;
};

// The pieces keep their ending.
std::vector<std::string> SplitBehind(std::string_view text, std::string_view ending);
std::string Concatenate(const std::vector<std::string>& pieces);
