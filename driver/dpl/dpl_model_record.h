// The binary record that the model data carries for DPL printers, as the model's custom data.
#pragma once

#include <array>

#include "core/library/win32.h"

// 'A' is 1 in/s, and each further letter half an inch more.
struct DplSpeedRange {
    char lowest;
    char defaultLetter;
    char highest;
};

// The memory modules, in the order of the tables below.
constexpr std::array kDplModuleLetters = {'A', 'B', 'D', 'E', 'F', 'G'};

// What is fitted in a module: one bit each out of those that the model offers.
struct DplModuleSetting {
    static constexpr u16 kStorageKinds = 0x03;

    u16 kind;
    u16 size;

    // Whether it takes cached data and downloaded fonts.
    bool CanStore() const { return kind & kStorageKinds; }
    bool operator==(const DplModuleSetting&) const = default;
};

constexpr wchar_t kDplModuleInfoKey[] = L"Settings:Module Info";
// The layout of that setting.
using DplModuleTable = std::array<DplModuleSetting, kDplModuleLetters.size()>;
static_assert(sizeof(DplModuleTable) == 24);

struct DplModuleOffer {
    static constexpr u16 kExists = 0x01;

    u16 kinds;
    u16 defaultKind;
    u16 sizes;
    u16 defaultSize;

    bool Exists() const { return kinds & kExists; }
};

// The firmware families, A to G, decide which font packs a printer takes.
struct DplModelRecord {
    // Byte 0, from its lowest bit.
    bool hasFourthSpeedList : 1;
    bool hasStockOption : 1;
    bool : 1;
    bool canInstallCutter : 1;
    bool noOptionsChoice : 1;
    bool : 1;
    bool hasActionOption : 1;  // Peel can then be chosen without a present sensor.
    bool familyA : 1;
    // Byte 1.
    bool familyB : 1;
    bool familyC : 1;
    bool familyD : 1;
    u8 : 5;
    // Byte 2.
    bool noOptionsChoice2 : 1;
    bool hasStockKind2 : 1;
    u8 : 2;
    bool hasThirdSpeedList : 1;
    bool : 1;
    bool hasHalfStepSpeeds : 1;
    bool canEditMemory : 1;
    // Byte 3.
    bool hasExtraSpeed : 1;  // The letters go up to 'M', and 6.8 in/s is offered.
    bool canInstallRibbonSaver : 1;
    bool noExternalRewind : 1;
    bool hasFeedChoice : 1;
    bool familyE : 1;
    bool familyF : 1;
    bool familyG : 1;
    bool : 1;

    u32 maximumLevel;
    i32 startOfPrintBase;  // Hundredths of an inch.
    u8 reserved12[4];

    // Byte 16.
    bool canInstallPresentSensor : 1;
    bool noPeel : 1;
    bool noStockKind1 : 1;  // Nor spare choice 1.
    bool hasExtraOption : 1;
    bool : 1;
    bool isArgoxKind : 1;
    bool : 1;
    bool hasAlternativeStopOffsets : 1;
    // Byte 17.
    bool hasStockKind3 : 1;
    u8 : 7;
    u8 reserved18[2];

    DplSpeedRange fourthSpeed;
    DplSpeedRange firstSpeed;
    DplSpeedRange secondSpeed;  // And the third.
    u8 reserved29[3];

    // The default stop offsets, in hundredths of an inch.
    i32 cutStopOffset;
    i32 tearStopOffset;  // And that of an external rewinder.
    i32 peelStopOffset;
    u8 reserved44[12];

    std::array<DplModuleOffer, kDplModuleLetters.size()> modules;

    bool HasOptionsChoice() const { return !noOptionsChoice && !noOptionsChoice2; }
    // The stock option is kept, but the user cannot change it.
    bool HasFixedStockOption() const { return familyE || familyF; }
    bool HasShortStopOffsetLimits() const { return hasAlternativeStopOffsets && (familyE || familyF); }
    // Whether the memory configuration can be asked for and sent.
    bool HasMemoryCommands() const { return !isArgoxKind && !hasAlternativeStopOffsets; }
};
static_assert(sizeof(DplModelRecord) == 104);
static_assert(offsetof(DplModelRecord, maximumLevel) == 4 && offsetof(DplModelRecord, fourthSpeed) == 20 &&
              offsetof(DplModelRecord, cutStopOffset) == 32 && offsetof(DplModelRecord, modules) == 56);
