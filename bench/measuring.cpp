/*
 * Prints the results as rows of a table and keeps track of whether a limit was missed. Times and
 * ratios are reduced to their median, for which the caller's samples are sorted in place. A row
 * with a limit passes through Judge, where one miss clears the flag for good, whatever later rows
 * give.
 */
#include "bench/measuring.h"

#include <cstdio>

namespace {

constexpr int kNameWidth = 48;
// Differs from EXIT_FAILURE, which the program returns when a target is missed.
constexpr int kCannotMeasure = 2;

template <typename T, typename Projection = std::identity>
const T& Median(std::span<T> samples, Projection projection = {}) {
    std::ranges::sort(samples, {}, projection);
    // Needs at least one sample. Of five it takes index 2, and of an even number the upper of the
    // two in the middle.
    return samples[samples.size() / 2];
}

void PrintName(const OString& name) { std::printf("  %-*s", kNameWidth, name.GetNarrow()); }

}  // namespace

void Report::BeginTable(const char* title, const char* measuredColumn, const char* referenceColumn) const {
    std::printf("\n%-*s  %12s", kNameWidth, title, measuredColumn);
    if (referenceColumn) std::printf("%13s%7s%7s", referenceColumn, "ratio", "limit");
    std::printf("\n");
}

void Report::AddRatio(const OString& name, std::span<Round> rounds, double limit) {
    const Round& round = Median(rounds, &Round::GetRatio);
    PrintName(name);
    std::printf("%9.2f ms%10.2f ms%7.2f%7.1f  %s\n", round.measured.count(), round.reference.count(), round.GetRatio(),
                limit, Judge(round.GetRatio() <= limit));
}

void Report::AddTime(const OString& name, std::span<Milliseconds> times) const {
    PrintName(name);
    std::printf("%9.0f ms\n", Median(times).count());
}

void Report::AddSize(const OString& name, size_t bytes, size_t limit) {
    constexpr double kKilobyte = 1024;
    PrintName(name);
    std::printf("%9.0f KB%24.0f KB  %s\n", static_cast<double>(bytes) / kKilobyte,
                static_cast<double>(limit) / kKilobyte, Judge(bytes <= limit));
}

const char* Report::Judge(bool isMet) {
    targetsMet &= isMet;
    return isMet ? "met" : "MISSED";
}

void Require(bool condition, const OString& expectation) {
    if (condition) return;
    std::fprintf(stderr, "Cannot measure: expected %s (last error %lu).\n", expectation.GetNarrow(), GetLastError());
    // Runs no destructors of local objects, so a printer installed for the measurement stays until
    // a later run removes it.
    std::exit(kCannotMeasure);
}
