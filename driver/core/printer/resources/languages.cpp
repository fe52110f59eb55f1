#include "core/printer/resources/languages.h"

#include "core/library/code_page.h"
#include "resources/common_ids.h"

namespace {

constexpr Language kLanguages[] = {
    {"enu", kWesternCodePage, IDS_LANGUAGE_ENGLISH},
    {"fra", kWesternCodePage, IDS_LANGUAGE_FRENCH},
    {"deu", kWesternCodePage, IDS_LANGUAGE_GERMAN},
    {"ita", kWesternCodePage, IDS_LANGUAGE_ITALIAN},
    {"esp", kWesternCodePage, IDS_LANGUAGE_SPANISH},
    {"ptb", kWesternCodePage, IDS_LANGUAGE_BRAZILIAN_PORTUGUESE},
    {"chs", 936, IDS_LANGUAGE_SIMPLIFIED_CHINESE},
    {"cht", 950, IDS_LANGUAGE_TRADITIONAL_CHINESE},
    {"jpn", 932, IDS_LANGUAGE_JAPANESE},
    {"fin", kWesternCodePage, IDS_LANGUAGE_FINNISH},
    {"dan", kWesternCodePage, IDS_LANGUAGE_DANISH},
    {"sve", kWesternCodePage, IDS_LANGUAGE_SWEDISH},
    {"nor", kWesternCodePage, IDS_LANGUAGE_NORWEGIAN},
    {"nld", kWesternCodePage, IDS_LANGUAGE_DUTCH},
    {"ptg", kWesternCodePage, IDS_LANGUAGE_PORTUGUESE},
    {"csy", 1250, IDS_LANGUAGE_CZECH},
    {"plk", 1250, IDS_LANGUAGE_POLISH},
    {"kor", 949, IDS_LANGUAGE_KOREAN},
    {"tha", 874, IDS_LANGUAGE_THAI},
    {"hun", 1250, IDS_LANGUAGE_HUNGARIAN},
    {"ell", 1253, IDS_LANGUAGE_GREEK},
    {"trk", 1254, IDS_LANGUAGE_TURKISH},
    {"rus", 1251, IDS_LANGUAGE_RUSSIAN},
};

// The first prefix that fits decides.
constexpr struct {
    const char* prefix;
    const char* code;
} kLocaleRules[] = {
    {"chs", "chs"}, {"cht", "cht"}, {"cs", "csy"}, {"da", "dan"}, {"de", "deu"},  {"el", "ell"},
    {"es", "esp"},  {"fi", "fin"},  {"fr", "fra"}, {"hu", "hun"}, {"it", "ita"},  {"jpn", "jpn"},
    {"ko", "kor"},  {"nl", "nld"},  {"no", "nor"}, {"pl", "plk"}, {"ptg", "ptg"}, {"pt", "ptb"},
    {"ru", "rus"},  {"sv", "sve"},  {"th", "tha"}, {"tr", "trk"},
};

}  // namespace

bool Language::NeedsOtherScript() const { return codePage != kWesternCodePage; }

std::span<const Language> GetLanguages() { return kLanguages; }

const Language* FindLanguage(const OString& code) {
    for (const Language& language : kLanguages) {
        if (code.EqualsNoCase(language.code)) return &language;
    }
    return nullptr;
}

OString GetLanguageOfLocale(const OString& abbreviation) {
    for (const auto& rule : kLocaleRules) {
        if (abbreviation.StartsWithNoCase(rule.prefix)) return rule.code;
    }
    return kEnglish;
}
