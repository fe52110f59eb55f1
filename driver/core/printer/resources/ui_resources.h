// The user interface's language, units and number format, and the resource libraries that go with them.
#pragma once

#include "core/printer/resources/languages.h"
#include "core/printer/resources/length_format.h"
#include "core/printer/resources/resource_chain.h"

class PrinterModel;

// Nothing is read or extracted before the first call that needs it.
class UiResources : public ResourceChain {
public:
    ~UiResources() override;

    // The model must outlive the last lookup.
    void SetPrinterModel(PrinterModel* printerModel) { model = printerModel; }

    // The user's choice, else the locale's: never kLocale.
    MeasurementSystem GetMeasurementSystem();
    MeasurementSystem GetChosenMeasurementSystem();
    MeasurementSystem GetLocaleMeasurementSystem();
    void SetMeasurementSystem(MeasurementSystem system);

    // The user's choice: a three-letter code, or kSystemLanguage.
    OString GetLanguage();
    // Asks first when the language's script may be unreadable here. The texts change with the next Driver.
    void SetLanguage(HWND owner, const OString& code);
    bool IsLanguageUsable(const OString& code) const;
    // Of the effective language; 0 when it is unknown.
    u32 GetCodePage();
    // Stores the chosen language and measurement system.
    void SaveUserSettings();

    OString GetDecimalSeparator();
    bool GetLeadingZero();
    // The help file of the language that was loaded.
    OString GetHelpFile();
    OString GetHelpFilePath(const OString& languageCode, bool fallBack) const;
    OString GetCopyrightSign() { return HasSigns() ? L"\u00A9" : L"(C)"; }
    OString GetTrademarkSign() { return HasSigns() ? L"\u2122" : L"(TM)"; }
    OString GetRegisteredSign() { return HasSigns() ? L"\u00AE" : L"(R)"; }
    // A packed DIB; empty when absent.
    Bytes GetBitmapResource(u16 id);

    // In the user's units and number format.
    OString FormatLength(i32 micrometres);
    i32 ParseLength(const OString& text);
    OString FormatDotLength(i32 dots, u32 dpi);
    OString FormatResolution(u32 xDpi, u32 yDpi);

private:
    void Load() override;
    void ReadPreferences();
    void AddLibraries(const OString& languageCode);
    void AddLibrary(const OString& entryName);
    OString GetEffectiveLanguage();
    OString FormatDotsPerUnit(u32 dpi);
    bool HasSigns();

    PrinterModel* model = nullptr;
    bool preferencesRead = false;
    bool loaded = false;
    bool pictureClassRegistered = false;
    OString language = kSystemLanguage;
    OString systemLanguage;
    MeasurementSystem measurement = MeasurementSystem::kLocale;
    MeasurementSystem localeMeasurement = MeasurementSystem::kMillimetres;
    NumberFormat numberFormat;
    OString helpFile;
};
