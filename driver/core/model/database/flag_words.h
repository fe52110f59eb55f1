// Turns lists of words in the model data into flags.
#pragma once

#include <concepts>

#include "core/library/array.h"

struct FlagWord {
    const char* word;
    u32 flag;
};
using FlagWords = std::initializer_list<FlagWord>;

enum class WordCase { kIgnored, kExact };

bool IsWord(const OString& item, const char* word, WordCase wordCase);
// The flags of all the words that are among the items.
u32 MatchWords(const StringArray& items, FlagWords words, WordCase wordCase = WordCase::kIgnored);
// RestrictedMethod bits.
u32 MatchRestrictedMethods(const StringArray& items);

constexpr u32 FlagIf(bool condition, u32 flag) { return condition ? flag : 0; }
// `flags` with `flag` set or cleared.
template <std::unsigned_integral T>
constexpr T WithFlag(T flags, u32 flag, bool on) {
    return static_cast<T>(on ? flags | flag : flags & ~flag);
}
