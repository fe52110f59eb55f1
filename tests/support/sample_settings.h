#pragma once

#include <string>

// A settings file of the RFID model with one entry in every section, and a data font of each kind. Every entry has
// "Sample" in its text, but for the default preset, which asks for kSampleCopies.
std::string MakeSampleSettingsFile();

constexpr int kSampleCopies = 7;
