// The models that the build ships, for programs that install a printer. The library itself needs no such list.
#pragma once

struct ModelProfile {
    const char* name;        // A short name for command lines.
    const char* driverName;  // Names a section of the model's Driver.d.
    const char* dataFile;    // The model code, which is the model's folder, and the manufacturer code.
    const char* description;
};

inline constexpr ModelProfile kDesktopModel{"desktop", "Tarnwick Desktop 203", "dsktw.ini",
                                            "a plain 203 dpi desktop printer"};
inline constexpr ModelProfile kIndustrialModel{"industrial", "Tarnwick Industrial 300", "indtw.ini",
                                               "300 dpi, with cutter, cache, font download and all symbologies"};
inline constexpr ModelProfile kRfidModel{"rfid", "Tarnwick RFID 203", "rfdtw.ini",
                                         "writes RFID tags and takes optional fonts"};
inline constexpr ModelProfile kTwoColorModel{"two-color", "Tarnwick Two-Color 300", "clrtw.ini",
                                             "prints with two ribbons"};
inline constexpr ModelProfile kBradyModel{"brady", "Tarnwick Brady-Compatible 300", "brdtw.ini",
                                          "a printer of the Brady kind"};
inline constexpr ModelProfile kArgoxModel{"argox", "Tarnwick Argox-Compatible 203", "argtw.ini",
                                          "a printer of the Argox kind"};

inline constexpr ModelProfile kShippedModels[] = {kDesktopModel,  kIndustrialModel, kRfidModel,
                                                  kTwoColorModel, kBradyModel,      kArgoxModel};
