// The option blocks of bar-code fonts. They are stored as they are, and the rendering part reads them.
#pragma once

#include "core/model/database/bar_code_capability.h"

struct HumanReadableWords {
    u16 enabled;
    u16 above;
};

struct Code128Words {
    static constexpr u16 kAutomatic = 0;

    u16 encodingMode;  // 0 to 5.
    u16 flag;          // Always 0 in mode 5.
};

struct CodabarWords {
    u16 startCharacter;  // 'a' to 'd'.
    u16 stopCharacter;
};

struct OneDimensionalBlock {
    static constexpr u16 kNoSupplement = 0;
    static constexpr u16 kTwoDigitSupplement = 2;
    static constexpr u16 kFiveDigitSupplement = 5;
    static constexpr u16 kAutomaticSupplement = 0xFFFF;

    u16 size;
    u8 reserved2[26];
    u32 guardBarExtension;  // UPC and EAN, in dots.
    Symbology symbology;
    u16 moduleWidth;  // In dots.
    u8 reserved36[6];
    u16 ratioWhole;  // Wide to narrow; 0 leaves it to the printer.
    u16 ratioHundredths;
    u16 commonOption;
    u16 checkDigit;
    u16 secondCheckDigitWord;  // Starts as 1, and is edited together with the first.
    HumanReadableWords humanReadable;
    union {
        Code128Words code128;
        CodabarWords codabar;
    };
    u8 reserved60[8];
    u16 supplement;  // UPC and EAN.
    u16 reserved70;
    u16 alwaysOne[2];
    u8 reserved76[12];
    u16 japanPostOption;
    u8 reserved90[6];
};
static_assert(sizeof(OneDimensionalBlock) == 96 && offsetof(OneDimensionalBlock, guardBarExtension) == 28 &&
              offsetof(OneDimensionalBlock, ratioWhole) == 42 && offsetof(OneDimensionalBlock, code128) == 56 &&
              offsetof(OneDimensionalBlock, supplement) == 68 && offsetof(OneDimensionalBlock, japanPostOption) == 88);

// In the words below 0 means "automatic" wherever no constant says otherwise.

struct CodeOneWords {
    u16 version;  // 1 to 8 are A to H, then S10, S20, S30, T16, T32, T48.
};

// Also MicroPDF417, which has no choice of the first two.
struct Pdf417Words {
    static constexpr u16 kAutomaticSecurity = 0xFFFF;

    u16 securityLevel;
    u16 truncated;
    u16 columns;
    u16 rows;       // MicroPDF417 only.
    u16 rowHeight;  // In module widths.
};

struct DataMatrixWords {
    static constexpr u16 kEcc200 = 200;
    static constexpr u16 kFunctionCodesOn = 0x100;

    u16 errorCorrection;  // 0, 10, 40 to 140, or 200.
    u16 format;           // For the levels below 200.
    u16 functionCodes;    // For level 200: a format in the low byte, and kFunctionCodesOn.
    u16 whiteOnBlack;
    u16 reserved[2];
    u16 shape;  // For level 200.
};

struct MaxiCodeWords {
    u16 mode;  // 2 to 6.
    u16 zipperBlock;
    u16 contrastBlock;
};

// Also Micro QR Code, whose model is 0.
struct QrCodeWords {
    static constexpr u16 kNoMask = 8;
    static constexpr u16 kAutomaticMask = 9;

    u16 model;
    u16 mask;
    u16 errorCorrection;  // 'L', 'M', 'Q' or 'H'.
    u16 mode;             // 'N', 'A', 'K', 'B' or 'M'.
};

// Code 16K and Code 49.
struct StackedCodeWords {
    u16 size;  // In module widths.
};

struct AztecWords {
    static constexpr u16 kCompact = 1;
    static constexpr u16 kFull = 2;

    u16 errorCorrection;  // In percent.
    u16 layers;
    u16 type;
    u16 flag;
};

// Also Composite, which adds the types 16 to 21.
struct RssWords {
    u16 type;  // 0 to 6.
    u16 alwaysThree;
    u16 segmentsPerRow;
};

union TwoDimensionalOptions {
    u16 words[7];
    CodeOneWords codeOne;
    Pdf417Words pdf417;
    DataMatrixWords dataMatrix;
    MaxiCodeWords maxiCode;
    QrCodeWords qrCode;
    StackedCodeWords stacked;
    AztecWords aztec;
    RssWords rss;
};

struct TwoDimensionalBlock {
    u16 size;
    u8 reserved2[4];
    Symbology symbology;
    u8 reserved8[16];
    u16 commonOption;
    u16 moduleWidth;  // In dots.
    u8 reserved28[4];
    HumanReadableWords humanReadable;
    u8 reserved36[8];
    u16 symbologyConstant;
    TwoDimensionalOptions options;
    u8 reserved60[12];
};
static_assert(sizeof(TwoDimensionalBlock) == 72 && offsetof(TwoDimensionalBlock, commonOption) == 24 &&
              offsetof(TwoDimensionalBlock, humanReadable) == 32 && offsetof(TwoDimensionalBlock, options) == 46);

// The font's kind says which layout holds.
union BarCodeBlock {
    OneDimensionalBlock oneDimensional;
    TwoDimensionalBlock twoDimensional;
};
static_assert(sizeof(BarCodeBlock) == 96);
