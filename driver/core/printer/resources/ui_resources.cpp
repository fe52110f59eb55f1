/*
 * Serves the user's language, units and number format, and loads the resource libraries of that
 * language. Two steps run once each, on demand, after a model has been set: ReadPreferences fills
 * the settings from the Windows locale and the printer's settings key, and Load picks a usable
 * language and extracts its libraries from the model's archive to temporary files. Code that needs
 * these fields must run one of the two first, directly or through a getter. Changes stay in memory
 * until SaveUserSettings.
 */
#include "core/printer/resources/ui_resources.h"

#include "core/library/file.h"
#include "core/library/length.h"
#include "core/library/platform.h"
#include "core/model/database/zip_archive.h"
#include "core/model/printer_model.h"
#include "core/printer/resources/picture_window.h"
#include "core/settings/printer_settings_key.h"
#include "resources/common_ids.h"

namespace {

constexpr char kLanguageSetting[] = "UserSettings:Language";
constexpr char kMeasurementSetting[] = "UserSettings:Measurement System";
constexpr char kBaseLibrary[] = "base";
constexpr int kLanguageCodeLength = 3;

OString GetLocaleText(LCTYPE type) {
    wchar_t text[20] = L"";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, std::size(text));
    return OString::FromField(text);
}

// The prefix "base" and the code "DEU" give "base-r[DEU].dll".
OString GetLibraryName(const OString& prefix, const OString& languageCode) {
    return prefix + "-r[" + languageCode + "].dll";
}

// The classes that templates use beyond the standard ones. They stay for the life of the process.
void RegisterSystemControls() {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&classes);
    // Rich edit has no initialising call: loading its library registers the window class.
    LoadLibraryW(GetSystemFilePath("riched20.dll").GetWide());
}

u32 GetUnitTextId(MeasurementSystem system) {
    switch (system) {
        case MeasurementSystem::kInches: return IDS_UNIT_INCHES;
        case MeasurementSystem::kCentimetres: return IDS_UNIT_CENTIMETRES;
        default: return IDS_UNIT_MILLIMETRES;
    }
}

}  // namespace

UiResources::~UiResources() {
    // The registration is counted, so only one that succeeded may be released.
    if (pictureClassRegistered) UnregisterPictureWindowClass();
}

void UiResources::ReadPreferences() {
    // The model is tested first: a call that comes before SetPrinterModel does not use up the
    // single read.
    if (!model || std::exchange(preferencesRead, true)) return;
    if (GetLocaleText(LOCALE_IMEASURE) == "1") localeMeasurement = MeasurementSystem::kInches;
    numberFormat = {GetLocaleText(LOCALE_SDECIMAL), GetLocaleText(LOCALE_ILZERO) == "1"};
    systemLanguage = GetLanguageOfLocale(GetLocaleText(LOCALE_SABBREVLANGNAME));

    const PrinterSettingsKey& settings = model->GetSettingsKey();
    measurement = static_cast<MeasurementSystem>(settings.GetDword(kMeasurementSetting, 0));
    // The number comes from the settings store and may be out of range; one above kCentimetres
    // becomes millimetres.
    if (measurement > MeasurementSystem::kCentimetres) measurement = MeasurementSystem::kMillimetres;
    language = settings.GetString(kLanguageSetting, kSystemLanguage).Left(kLanguageCodeLength);
}

void UiResources::Load() {
    if (!model || std::exchange(loaded, true)) return;
    RegisterSystemControls();
    pictureClassRegistered = RegisterPictureWindowClass();

    // English always passes IsLanguageUsable, so this ends with a language even when the chosen
    // one has no library or code page here.
    const OString code = IsLanguageUsable(GetEffectiveLanguage()) ? GetEffectiveLanguage() : kEnglish;
    helpFile = GetHelpFilePath(code, true);
    AddLibraries(code);
    // The first library that has a resource wins, so English goes last and fills the gaps of a
    // translation. The order is chosen base, chosen model, English base, English model.
    if (!code.EqualsNoCase(kEnglish)) AddLibraries(kEnglish);
}

void UiResources::AddLibraries(const OString& languageCode) {
    AddLibrary(GetLibraryName(kBaseLibrary, languageCode));
    AddLibrary(GetLibraryName(model->GetModelCode(), languageCode));
}

void UiResources::AddLibrary(const OString& entryName) {
    const OString path = OFile::MakeTempFileName("tw#");
    if (path.IsEmpty()) return;
    // Created before the extraction, so that its destructor deletes the temporary file if the
    // extraction fails.
    auto library = std::make_unique<ResourceModule>(path);
    if (model->GetArchive().ExtractFile(entryName, path, ExtractTemporary)) AddModule(std::move(library));
}

MeasurementSystem UiResources::GetMeasurementSystem() {
    // The call on the left also reads the preferences, which both fields on the right depend on.
    return GetChosenMeasurementSystem() == MeasurementSystem::kLocale ? localeMeasurement : measurement;
}

MeasurementSystem UiResources::GetChosenMeasurementSystem() {
    ReadPreferences();
    return measurement;
}

MeasurementSystem UiResources::GetLocaleMeasurementSystem() {
    ReadPreferences();
    return localeMeasurement;
}

void UiResources::SetMeasurementSystem(MeasurementSystem system) {
    // Without this, a later first read would overwrite the new choice with the stored one.
    ReadPreferences();
    measurement = system;
}

OString UiResources::GetLanguage() {
    ReadPreferences();
    return language;
}

OString UiResources::GetEffectiveLanguage() {
    return GetLanguage().EqualsNoCase(kSystemLanguage) ? systemLanguage : language;
}

void UiResources::SetLanguage(HWND owner, const OString& code) {
    // Loading comes before the change: the warning needs its texts, and the first load reads the
    // stored language, which would replace the new one.
    Load();
    const Language* chosen = FindLanguage(code);
    // The question is skipped for the system's own language and for a code that is not in the
    // language table. Any answer but OK keeps the old language.
    if (chosen && chosen->NeedsOtherScript() && !code.EqualsNoCase(systemLanguage) &&
        MessageBoxW(owner, LoadString(IDS_LANGUAGE_WARNING).GetWide(), LoadString(chosen->nameTextId).GetWide(),
                    MB_OKCANCEL) != IDOK) {
        return;
    }
    language = code;
}

// Apart from English, a language needs its base library in the model's archive and, if it is in
// the language table, a code page that Windows has installed.
bool UiResources::IsLanguageUsable(const OString& code) const {
    if (code.EqualsNoCase(kEnglish)) return true;
    const Language* known = FindLanguage(code);
    if (!model || (known && !IsValidCodePage(known->codePage))) return false;
    const OString library = GetLibraryName(kBaseLibrary, code);
    return std::ranges::any_of(model->GetArchive().ListEntries(),
                               [&](const OString& entry) { return entry.EqualsNoCase(library); });
}

u32 UiResources::GetCodePage() {
    const Language* known = FindLanguage(GetEffectiveLanguage());
    return known ? known->codePage : 0;
}

void UiResources::SaveUserSettings() {
    if (!model) return;
    // If nothing has been read yet, saving would replace the stored settings with the defaults of
    // the fields.
    ReadPreferences();
    model->GetSettingsKey().SetString(kLanguageSetting, language);
    model->GetSettingsKey().SetDword(kMeasurementSetting, static_cast<u32>(measurement));
}

OString UiResources::GetDecimalSeparator() {
    ReadPreferences();
    return numberFormat.decimalSeparator;
}

bool UiResources::GetLeadingZero() {
    ReadPreferences();
    return numberFormat.leadingZero;
}

OString UiResources::GetHelpFile() {
    Load();
    return helpFile;
}

OString UiResources::GetHelpFilePath(const OString& languageCode, bool fallBack) const {
    if (!model) return {};
    const OString manufacturer = OString(model->GetOemCode()).Mid(1);
    const OString path = GetModuleDirectory() + '\\' + model->GetModelCode() + manufacturer + languageCode + ".chm";
    // The second call passes false, so it cannot recurse again, and the English path is returned
    // even if that file does not exist.
    return fallBack && !OFile::Exists(path) ? GetHelpFilePath(kEnglish, false) : path;
}

// The European, Middle Eastern and Vietnamese code pages have the three signs.
bool UiResources::HasSigns() {
    constexpr u32 kFirstCodePage = 1250;
    constexpr u32 kLastCodePage = 1258;
    // An unknown language has code page 0, which is outside the range and so gets the plain-text
    // signs.
    return GetCodePage() >= kFirstCodePage && GetCodePage() <= kLastCodePage;
}

Bytes UiResources::GetBitmapResource(u16 id) { return FindResourceData(RT_BITMAP, MAKEINTRESOURCEW(id)); }

OString UiResources::FormatLength(i32 micrometres) {
    // This also fills numberFormat, which the next line uses.
    const MeasurementSystem system = GetMeasurementSystem();
    return numberFormat.FormatLength(micrometres, system) + ' ' + LoadString(GetUnitTextId(system));
}

i32 UiResources::ParseLength(const OString& text) {
    const MeasurementSystem system = GetMeasurementSystem();
    return numberFormat.ParseLength(text, system);
}

// At 203 dpi, 100 dots are 100 * 10000 / 203 = 4926 tenths of a mil, shown as 492.6 mils.
// Otherwise they are 12512 micrometres, then 1251 hundredths, shown as 12.51 mm; a choice of
// centimetres gives millimetres here too.
OString UiResources::FormatDotLength(i32 dots, u32 dpi) {
    constexpr i32 kTenthsOfMilPerInch = 10000;
    if (GetMeasurementSystem() == MeasurementSystem::kInches) {
        return numberFormat.FormatFixed(MulDivRound(dots, kTenthsOfMilPerInch, dpi), 1) + ' ' +
               LoadString(IDS_UNIT_MILS);
    }
    const i32 micrometres = MulDivRound(dots, kMicrometresPerInch, dpi);
    return numberFormat.FormatFixed(DivRound(micrometres, 10), 2) + ' ' + LoadString(IDS_UNIT_MILLIMETRES);
}

OString UiResources::FormatResolution(u32 xDpi, u32 yDpi) {
    return FormatDotsPerUnit(xDpi) + " x " + FormatDotsPerUnit(yDpi);
}

OString UiResources::FormatDotsPerUnit(u32 dpi) {
    if (GetMeasurementSystem() == MeasurementSystem::kInches) {
        return OString::FromUnsigned(dpi) + ' ' + LoadString(IDS_UNIT_DOTS_PER_INCH);
    }
    const i32 tenthsPerMillimetre = SaturateToInt((i64{dpi} * 100 + 50) / 254);
    return numberFormat.FormatFixed(tenthsPerMillimetre, 1) + ' ' + LoadString(IDS_UNIT_DOTS_PER_MILLIMETRE);
}
