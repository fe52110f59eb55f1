// Takes times on a machine that has other work too, and prints them.
#pragma once

#include <chrono>
#include <span>
#include <vector>

#include "core/library/ostring.h"

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// The mean time of one of `repeats` calls.
Milliseconds Time(const auto& action, int repeats = 1) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < repeats; ++i) action();
    return Milliseconds(Clock::now() - start) / repeats;
}

// Two times that were taken one right after the other, and so under the same load.
struct Round {
    double GetRatio() const { return measured / reference; }

    Milliseconds measured{};
    Milliseconds reference{};
};

// Each of the two functions gives a time. A first round fills the caches, and does not count.
std::vector<Round> Interleave(int count, const auto& measure, const auto& measureReference) {
    std::vector<Round> rounds(count + 1);
    for (Round& round : rounds) round = {measure(), measureReference()};
    rounds.erase(rounds.begin());
    return rounds;
}

class Report {
public:
    void BeginTable(const char* title, const char* measuredColumn, const char* referenceColumn = nullptr) const;
    // Prints the round with the median ratio.
    void AddRatio(const OString& name, std::span<Round> rounds, double limit);
    // Prints the median.
    void AddTime(const OString& name, std::span<Milliseconds> times) const;
    void AddSize(const OString& name, size_t bytes, size_t limit);

    bool AreTargetsMet() const { return targetsMet; }

private:
    const char* Judge(bool isMet);

    bool targetsMet = true;
};

// Ends the program unless the condition holds: the time of a call that failed means nothing.
void Require(bool condition, const OString& expectation);
