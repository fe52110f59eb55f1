// The printer's settings that more than one part of the plug-in reads.
#pragma once

// Flags.
constexpr wchar_t kInstalledCutterKey[] = L"Settings:Installed Cutter";
constexpr wchar_t kInstalledRibbonSaverKey[] = L"Settings:Installed Ribbon Saver";
constexpr wchar_t kInstalledPresentSensorKey[] = L"Settings:Installed Present Sensor";

// The standard set, or the number of an alternate set.
constexpr wchar_t kControlCodesKey[] = L"Settings:Control Codes";
constexpr u16 kStandardControlCodes = 0;
constexpr wchar_t kLineBreakKey[] = L"Settings:Line Break";
// The fixed one is never stored: it comes with the second alternate set.
enum DplLineBreak { kLineBreakCrLf, kLineBreakCr, kLineBreakFixed };

// Each holds the letter of a memory module.
constexpr wchar_t kCachingLocationKey[] = L"Settings:Caching Location";
constexpr wchar_t kNonCachingLocationKey[] = L"Settings:Non-Caching Location";
// The module that every printer has.
constexpr char kInternalModule = 'C';
