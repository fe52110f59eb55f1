// What the model data says about the maker, the driver and the model. The records are plain bytes, so that the
// process-wide cache can hand each model a copy of its own. Texts are in the system code page.
#pragma once

#include <array>

#include "core/library/length.h"
#include "core/model/database/model_words.h"

struct ManufacturerInfo {
    char name[38];  // The company name of the model data.
    char companyName[32];
    char manufacturerCode[6];
};

struct DriverInfo {
    // Together they are the DEVMODE's driver version.
    u16 majorVersion = 6;
    u16 minorVersion = 7;
    // Shown in the information report.
    u16 interfaceMajorVersion = 4;
    u16 interfaceMinorVersion = 1;
    char modelCode[4] = {};  // Need not be terminated.
};

enum class TransformOrientation : u8 { k0, k90, k180, k270 };
enum class StatusMonitoring : u16 { kNone, kOnDemand, kContinuous };

namespace ColorFlag {
constexpr u16 kSpot2 = 0x01;
constexpr u16 kSpot3 = 0x02;
constexpr u16 kSpot4 = 0x04;
constexpr u16 kCmy = 0x08;
constexpr u16 kCmyk = 0x10;
constexpr u16 kSpectrum16 = 0x20;
constexpr u16 kSpectrum24 = 0x40;
constexpr u16 kSpectrum32 = 0x80;

constexpr u16 kAnySpot = kSpot2 | kSpot3 | kSpot4;
constexpr u16 kAnyProcess = kCmy | kCmyk;
constexpr u16 kAnySpectrum = kSpectrum16 | kSpectrum24 | kSpectrum32;
constexpr u16 kAny = kAnySpot | kAnyProcess | kAnySpectrum;
}  // namespace ColorFlag

namespace TextFlag {
constexpr u16 kRotation = 0x01;
constexpr u16 kAnyAngle = 0x02;
constexpr u16 kAnisotropic = 0x04;
constexpr u16 kVertical = 0x08;
constexpr u16 kNoScaling = 0x10;
}  // namespace TextFlag

namespace DownloadFlag {
constexpr u16 kTrueType = 0x01;
constexpr u16 kBitmap = 0x02;
constexpr u16 kBitmapAt0 = 0x04;
constexpr u16 kBitmapAt90 = 0x08;
constexpr u16 kSymbolFont = 0x10;
}  // namespace DownloadFlag

namespace PortFlag {
constexpr u16 kSerial = 0x01;
constexpr u16 kParallel = 0x02;
constexpr u16 kUsb = 0x04;
constexpr u16 kTcpIp = 0x08;
constexpr u16 kFirewire = 0x10;
}  // namespace PortFlag

namespace StatusDisplayFlag {
constexpr u16 kShowWindow = 0x01;
constexpr u16 kShowWindowOnError = 0x02;
constexpr u16 kShowIcon = 0x04;
}  // namespace StatusDisplayFlag

namespace VerifyFlag {
constexpr u16 kPage = 0x01;
constexpr u16 kJob = 0x02;
}  // namespace VerifyFlag

constexpr u16 kNoCopiesLimit = 32767;

// Dots per inch.
struct Resolution {
    u16 x;
    u16 y;

    bool operator==(const Resolution&) const = default;
};

// How the printer draws lines, or boxes.
struct StrokeData {
    u16 maximumThickness;  // In dots; 0 when the model states none.
    ThicknessAnchor thicknessAnchor;
    ModelAnchor anchor;
};

struct ModelData {
    char companyName[32];
    char productName[32];
    char fontsPrefix[12];

    Length unprintableWidth;  // The printer's own setting, else the model's.
    Length modelUnprintableWidth;
    Length printableWidth;
    Length printableLength;
    Length defaultWidth;
    Length defaultLength;
    Length minimumLength;
    Length maximumLength;
    Length minimumWidth;
    Length maximumWidth;

    u16 colorFlags;
    u8 defaultColorState;  // DMCOLOR_MONOCHROME or DMCOLOR_COLOR.
    StockTracking tracking;
    TransformOrientation orientation;
    bool flip180;

    StrokeData line;
    StrokeData box;
    bool boxFill;
    ModelAnchor barCodeAnchor;
    bool barCodeAnchorRelative;
    bool textWhiteOnBlackBackground;
    ModelAnchor textAnchor;
    bool textAnchorRelative;
    u16 textFlags;
    u16 mapResolution;

    u16 copiesLimit;
    u16 downloadFlags;
    u16 bidirectionalPorts;  // PortFlag
    StatusMonitoring defaultMonitoring;
    u16 defaultStatusDisplay;
    u16 defaultVerifyComplete;
    u16 statusPorts;                        // PortFlag
    std::array<Resolution, 8> resolutions;  // The default one first, zeros behind the last.
};
