// The nodes and values of the store that more than one part of the core names. See docs/registry.md.
#pragma once

#include "core/library/win32.h"

// What "USER:", "LOCAL:" and "PRINT:" stand for.
constexpr wchar_t kUserNodePath[] = L"1:SOFTWARE/Tarnwick/Drivers";
constexpr wchar_t kLocalNodePath[] = L"2:SOFTWARE/Tarnwick/Drivers";
constexpr wchar_t kPrintNodePath[] = L"2:SYSTEM/CurrentControlSet/Control/Print";

constexpr wchar_t kSettingsNode[] = L"Settings:";
constexpr wchar_t kStockNode[] = L"Stock:";
constexpr wchar_t kPresetsNode[] = L"Presets:";
constexpr wchar_t kNetworkNode[] = L"NETWORK:";
constexpr wchar_t kDataFontsNode[] = L"DATA:Data Fonts";
constexpr wchar_t kAliasFontsNode[] = L"DATA:Alias Fonts";
constexpr wchar_t kFontSubstitutionsNode[] = L"DATA:Font Substitutions";

// In micrometres.
constexpr wchar_t kUnprintableWidthKey[] = L"Settings:Unprintable Width";

// The monitor's port for other computers, which installation opens in the firewall.
constexpr wchar_t kTcpPortKey[] = L"NETWORK:TCP Port";
constexpr u32 kDefaultTcpPort = 6160;
