/*
 * Turns a list of words into a bit mask by comparing each item with a table of known words.
 * Unknown items add nothing, repeated ones change nothing, and an empty list gives 0.
 */
#include "core/model/database/flag_words.h"

#include "core/model/database/capability_records.h"

bool IsWord(const OString& item, const char* word, WordCase wordCase) {
    return wordCase == WordCase::kExact ? item == word : item.EqualsNoCase(word);
}

u32 MatchWords(const StringArray& items, FlagWords words, WordCase wordCase) {
    u32 flags = 0;
    for (const OString& item : items) {
        // The search goes on after a match, so a word entered twice in a table gives both flags.
        for (const FlagWord& known : words) flags |= FlagIf(IsWord(item, known.word, wordCase), known.flag);
    }
    return flags;
}

u32 MatchRestrictedMethods(const StringArray& items) {
    using namespace RestrictedMethod;
    return MatchWords(items, {{"FormatPage", kFormatPage},
                              {"Serialization", kSerialization},
                              {"StaticPage", kStaticPage},
                              {"TemplateFile", kTemplateFile}});
}
