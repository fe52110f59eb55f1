// The languages that the user interface can have.
#pragma once

#include "core/library/ostring.h"

constexpr char kSystemLanguage[] = "sys";  // Follow the user's locale.
constexpr char kEnglish[] = "enu";

struct Language {
    const char* code;
    u32 codePage;
    u32 nameTextId;

    // Whether a Western computer may lack the fonts for it.
    bool NeedsOtherScript() const;
};

std::span<const Language> GetLanguages();
// Case is ignored. Null for an unknown code.
const Language* FindLanguage(const OString& code);
// The language for a LOCALE_SABBREVLANGNAME; English when there is none.
OString GetLanguageOfLocale(const OString& abbreviation);
