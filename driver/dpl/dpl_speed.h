// DPL names a speed by a letter: 'A' is 1 in/s, and each further letter half an inch more.
#pragma once

namespace DplSpeed {

constexpr char kSlowest = 'A';
constexpr char kFastest = 'Y';
// On models with the extra speed this letter stands for 6.8 in/s.
constexpr char kExtra = 'M';

constexpr bool IsHalfStep(char letter) { return (letter - kSlowest) % 2 != 0; }
constexpr int ToHundredthsPerSecond(char letter) { return 100 + 50 * (letter - kSlowest); }

}  // namespace DplSpeed
