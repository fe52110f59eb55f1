/*
 * Turns an encoding's name into a description in the page's language. Three sources are tried in
 * turn: tables for names made of a prefix and a number, a few names matched as a whole, and last
 * the printer model's own description, of which only the first word is translated. The tables hold
 * text ids, so the wording comes from the page's LoadString at each call and no state is kept in
 * between.
 */
#include "core/fontui/settings/encoding_description.h"

#include "core/model/printer_model.h"
#include "core/model/text_helpers.h"
#include "core/ui/framework/page.h"
#include "resources/common_ids.h"
#include "resources/encoding_ids.h"

namespace {

struct NumberedEncoding {
    // What follows the prefix of the series. It occurs once in a table, since the search takes the
    // first match.
    int number;
    u32 textId;
    const char* encodingClass = nullptr;  // Where it is not that of its series.
};

// Rows without a class take "ANSI" from kSeries: 1252 becomes Western with "ANSI", while 437
// becomes Western with its own "OEM".
constexpr NumberedEncoding kCodePages[] = {
    {437, IDS_CHARSET_WESTERN, "OEM"},
    {737, IDS_CHARSET_GREEK, "OEM"},
    {775, IDS_CHARSET_BALTIC, "OEM"},
    {850, IDS_CHARSET_WESTERN, "OEM"},
    {852, IDS_CHARSET_EASTERN_EUROPE, "OEM"},
    {855, IDS_CHARSET_CYRILLIC, "OEM"},
    {857, IDS_CHARSET_TURKISH, "OEM"},
    {858, IDS_CHARSET_WESTERN, "OEM"},
    {860, IDS_REGION_PORTUGAL, "OEM"},
    {861, IDS_LANGUAGE_ICELANDIC, "OEM"},
    {862, IDS_CHARSET_HEBREW, "OEM"},
    {863, IDS_LANGUAGE_CANADIAN_FRENCH, "OEM"},
    {864, IDS_CHARSET_ARABIC, "OEM"},
    {865, IDS_REGION_NORDIC, "OEM"},
    {866, IDS_LANGUAGE_RUSSIAN, "OEM"},
    {869, IDS_LANGUAGE_MODERN_GREEK, "OEM"},
    {874, IDS_CHARSET_THAI, "OEM"},
    {932, IDS_CHARSET_JAPANESE, "ANSI, ShiftJIS"},
    {936, IDS_CHARSET_SIMPLIFIED_CHINESE, "ANSI, GB2312"},
    {949, IDS_CHARSET_KOREAN},
    {950, IDS_CHARSET_TRADITIONAL_CHINESE, "ANSI, Big5"},
    {1250, IDS_CHARSET_EASTERN_EUROPE},
    {1251, IDS_CHARSET_CYRILLIC},
    {1252, IDS_CHARSET_WESTERN},
    {1253, IDS_CHARSET_GREEK},
    {1254, IDS_CHARSET_TURKISH},
    {1255, IDS_CHARSET_HEBREW},
    {1256, IDS_CHARSET_ARABIC},
    {1257, IDS_CHARSET_BALTIC},
    {1258, IDS_CHARSET_VIETNAMESE},
};

// There is no row for 12, so "ISO-8859-12" gets the model's description, if it has one.
constexpr NumberedEncoding kIso8859Encodings[] = {
    {1, IDS_CHARSET_WESTERN},     {2, IDS_REGION_CENTRAL_EUROPE}, {3, IDS_REGION_SOUTH_EUROPE},
    {4, IDS_REGION_NORTH_EUROPE}, {5, IDS_CHARSET_CYRILLIC},      {6, IDS_LANGUAGE_ARABIC},
    {7, IDS_LANGUAGE_GREEK},      {8, IDS_LANGUAGE_HEBREW},       {9, IDS_LANGUAGE_TURKISH},
    {10, IDS_REGION_NORDIC},      {11, IDS_LANGUAGE_THAI},        {13, IDS_CHARSET_BALTIC},
    {14, IDS_REGION_CELTIC},      {15, IDS_CHARSET_WESTERN},
};

// By their ISO registration numbers.
constexpr NumberedEncoding kNationalAsciiVariants[] = {
    {4, IDS_LANGUAGE_UK_ENGLISH}, {6, IDS_LANGUAGE_US_ENGLISH}, {11, IDS_LANGUAGE_SWEDISH},
    {15, IDS_LANGUAGE_ITALIAN},   {17, IDS_LANGUAGE_SPANISH},   {21, IDS_LANGUAGE_GERMAN},
    {60, IDS_LANGUAGE_NORWEGIAN}, {69, IDS_LANGUAGE_FRENCH},
};

// The encodings whose names are a prefix and a number.
constexpr struct {
    // Compared without regard to case. The empty prefix of the code pages fits every name, so
    // there the digits alone decide.
    const char* prefix;
    const char* encodingClass;
    std::span<const NumberedEncoding> encodings;
} kSeries[] = {
    {"", "ANSI", kCodePages}, {"ISO-8859-", "ISO", kIso8859Encodings}, {"ISO-", "7-bit", kNationalAsciiVariants}};

// The words with which a model's own description may begin. Model data spells Finnish with one "n".
constexpr struct {
    const char* word;
    u32 textId;
} kTranslatedWords[] = {
    {"Arabic", IDS_CHARSET_ARABIC},        {"Cyrillic", IDS_CHARSET_CYRILLIC},    {"Czech", IDS_LANGUAGE_CZECH},
    {"Danish", IDS_LANGUAGE_DANISH},       {"Dutch", IDS_LANGUAGE_DUTCH},         {"English", IDS_LANGUAGE_ENGLISH},
    {"Estonian", IDS_LANGUAGE_ESTONIAN},   {"Finish", IDS_LANGUAGE_FINNISH},      {"French", IDS_LANGUAGE_FRENCH},
    {"German", IDS_LANGUAGE_GERMAN},       {"Greek", IDS_CHARSET_GREEK},          {"Hebrew", IDS_CHARSET_HEBREW},
    {"Hungarian", IDS_LANGUAGE_HUNGARIAN}, {"Italian", IDS_LANGUAGE_ITALIAN},     {"Japanese", IDS_LANGUAGE_JAPANESE},
    {"Korean", IDS_LANGUAGE_KOREAN},       {"Norwegian", IDS_LANGUAGE_NORWEGIAN}, {"Polish", IDS_LANGUAGE_POLISH},
    {"Spanish", IDS_LANGUAGE_SPANISH},     {"Swedish", IDS_LANGUAGE_SWEDISH},     {"Thai", IDS_LANGUAGE_THAI},
    {"Turkish", IDS_CHARSET_TURKISH},      {"Western", IDS_CHARSET_WESTERN},
};

OString WithClass(const OString& text, const char* encodingClass) { return text + " (" + encodingClass + ')'; }

// Gives nothing when the name fits no series or its number is not in the table. "ISO-8859-2" fails
// as a code page because the whole name is not a number; the second series then leaves "2", which
// finds Central Europe, and as that row has no class of its own, "ISO" is added.
std::optional<OString> DescribeNumberedEncoding(const UPage& page, const OString& name) {
    for (const auto& series : kSeries) {
        const OString prefix = series.prefix;
        const OString digits = name.Mid(prefix.GetLength());
        // The test for digits also keeps "ISO-8859-2" out of the "ISO-" series, where "8859-2"
        // would remain, so the order of the series does not matter.
        if (!name.StartsWithNoCase(prefix) || !IsAllDigits(digits)) continue;
        const auto row = std::ranges::find(series.encodings, digits.ToInt(), &NumberedEncoding::number);
        // A name of this shape fits one series only, so the others need not be tried.
        if (row == series.encodings.end()) break;
        return WithClass(page.LoadString(row->textId), row->encodingClass ? row->encodingClass : series.encodingClass);
    }
    return std::nullopt;
}

// Splits at spaces, replaces the first word if the table knows it, and joins again. The other
// words stay in the model's language, and runs of spaces shrink to one.
OString TranslateFirstWord(const UPage& page, const OString& description) {
    StringArray words = SplitString(description, " ");
    words.RemoveIf([](const OString& word) { return word.IsEmpty(); });
    // A copy, so that a translation put into words[0] is not itself compared with the rows that
    // follow.
    const OString firstWord = words.GetAt(0);
    for (const auto& [word, textId] : kTranslatedWords) {
        if (firstWord.EqualsNoCase(word)) words[0] = page.LoadString(textId);
    }
    return words.Join(" ");
}

}  // namespace

OString DescribeEncoding(const UPage& page, const OString& name) {
    // The tables come before the model, so for a numbered encoding that they hold, the model's own
    // description is not used.
    if (const std::optional<OString> description = DescribeNumberedEncoding(page, name)) return *description;
    for (const char* form : {"UTF-8", "UTF-16"}) {
        // The text is taken from the list and not from the name, so "utf-8" is shown as "UTF-8
        // (Unicode)".
        if (name.EqualsNoCase(form)) return WithClass(form, "Unicode");
    }
    if (name.EqualsNoCase("JIS")) return WithClass(page.LoadString(IDS_LANGUAGE_JAPANESE), "JIS");
    // The model's text gets no class in parentheses; it may already say whatever the model wants
    // to tell.
    return TranslateFirstWord(page, page.GetPrinterModel().GetDescription(name));
}
