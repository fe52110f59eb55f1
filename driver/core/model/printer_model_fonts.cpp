// The printer model's answers about optional fonts and font groups.
#include "core/model/database/flag_words.h"
#include "core/model/database/model_database.h"
#include "core/model/printer_model.h"

namespace {

constexpr wchar_t kExpansionFontsKey[] = L"Settings:Expansion Fonts";
constexpr wchar_t kExcludedFontsKey[] = L"Settings:Excluded Fonts";
constexpr wchar_t kFontGroupsKey[] = L"MODEL:Font Groups";

// These three are keys of a group's section, and values of its node among the printer's cached answers.
constexpr char kScaleToResolution[] = "Bitmap.ScaleToResolution";
constexpr char kEncodingClass[] = "Encoding.Class";
constexpr char kRestrictedMethods[] = "RestrictedMethods";
constexpr char kCachedFonts[] = "Fonts";

// An absent value gives an empty list. Callers that must tell the two apart use GetStringList and
// its result.
StringArray ReadList(const SettingsKey& store, const OString& key) {
    StringArray items;
    store.GetStringList(key, items);
    return items;
}

// Gives false when the node has no font list; the caller then turns to the model data.
bool ReadCachedGroup(const SettingsKey& node, FontGroupInfo& info) {
    if (!node.GetStringList(kCachedFonts, info.fonts)) return false;
    info.scaleToResolution = node.GetBool(kScaleToResolution, false);
    info.encodingClass = node.GetString(kEncodingClass);
    info.restrictedMethods = PrinterModel::ParseRestrictedMethods(ReadList(node, kRestrictedMethods));
    return true;
}

// Reads the group from the selected section and stores it in the node for ReadCachedGroup. A group
// without fonts is not stored, so it is looked up again each time.
bool ReadAndCacheGroup(PropertySet& section, const SettingsKey& node, FontGroupInfo& info) {
    info.fonts = section.GetList("Font");
    if (info.fonts.IsEmpty()) return false;

    const StringArray restrictions = section.GetList(kRestrictedMethods);
    info.scaleToResolution = section.GetBool(kScaleToResolution);
    info.encodingClass = section.GetValue(kEncodingClass);
    info.restrictedMethods = PrinterModel::ParseRestrictedMethods(restrictions);

    node.SetBool(kScaleToResolution, info.scaleToResolution);
    // Empty values are left out, since an absent value reads back as empty. The restrictions are
    // stored as words, and both readers parse them in the same way.
    if (!info.encodingClass.IsEmpty()) node.SetString(kEncodingClass, info.encodingClass);
    if (!restrictions.IsEmpty()) node.SetStringList(kRestrictedMethods, restrictions);
    // Last, because readers take this value as the sign that the node is complete.
    node.SetStringList(kCachedFonts, info.fonts);
    return true;
}

}  // namespace

// A stated value wins, even when it is false. Only without one does the ability to download fonts
// decide.
bool PrinterModel::AllowsCustomFonts() const {
    PropertySet& font = Select("Font");
    return font.HasValue("~FontOptions.Custom") ? font.GetBool("~FontOptions.Custom") : CanDownloadFonts();
}

bool PrinterModel::AllowsPredefinedFonts() const { return GetBool("Font", "~FontOptions.Predefined"); }

StringArray PrinterModel::GetFontProviders() const { return Select("Font").GetList("~FontOptions.Providers"); }

StringArray PrinterModel::GetLinkedKeys(const OString& fontLink) const {
    const OString section = GetString("Font", fontLink);
    // GetString has left the database at "Font", so the linked section must be selected before its
    // keys are read.
    return section.IsEmpty() ? StringArray() : Select(section).GetKeys();
}

StringArray PrinterModel::GetFontOptionKeys(const OString& provider) const {
    return GetLinkedKeys("~FontOptions." + provider);
}

OString PrinterModel::GetFontOption(const OString& provider, const OString& font, const OString& attribute) const {
    // Each value names the section of the next key.
    OString value = "Font";
    // The provider's key in "Font" names a section, the font's key there names another, and the
    // attribute is read from that one. An empty value at any step ends the walk and is the result.
    for (const OString& key : {"~FontOptions." + provider, font, attribute}) {
        value = GetString(value, key);
        if (value.IsEmpty()) break;
    }
    return value;
}

// A cached list is returned as it stands. Otherwise the list is built from the model's groups and
// the user's changes, then cached in its short form: "FontGroup:Swiss.pfg" becomes "Swiss".
StringArray PrinterModel::GetFontGroups() const {
    StringArray groups;
    if (GetSettingsKey().GetStringList(kFontGroupsKey, groups)) return groups;

    groups = Select("Font").GetList("Fonts");
    groups.Append(GetExpansionFonts());
    // Exclusions are stored, and so compared, as the model data spells the groups.
    const StringArray excluded = GetExcludedFonts();
    groups.RemoveIf([&excluded](const OString& group) { return excluded.FindNoCase(group) >= 0; });
    for (OString& group : groups) {
        group.Replace("FontGroup:", "");
        group.Replace(".pfg", "");
    }
    GetSettingsKey().SetStringList(kFontGroupsKey, groups);
    return groups;
}

// Expects the short name that GetFontGroups gives. The archives are needed only when the node is
// not cached. In that case the shared database moves to the group's section, so a section selected
// earlier has to be selected again.
bool PrinterModel::GetFontGroup(const OString& group, FontGroupInfo& info) const {
    info = {};
    const PrinterSettingsKey node = GetSettingsKey().WithBasePath("MODEL:FontGroup/" + group);
    if (ReadCachedGroup(node, info)) return true;

    database->EnsureArchives();
    database->SetFile("FontGroup");
    database->Select(group);
    return ReadAndCacheGroup(*database, node, info);
}

StringArray PrinterModel::GetExpansionFonts() const { return ReadList(GetSettingsKey(), kExpansionFontsKey); }

StringArray PrinterModel::GetExcludedFonts() const { return ReadList(GetSettingsKey(), kExcludedFontsKey); }

void PrinterModel::SetExpansionFonts(const StringArray& groups) {
    GetSettingsKey().SetStringList(kExpansionFontsKey, groups);
    InvalidateCache();
    // Comes after the new list is stored, because the rebuild reads the font groups, and through
    // them this list, to find the encoding classes.
    encodings = BuildEncodings();
}

// The names must be spelled as in the model data, with prefix and suffix, because GetFontGroups
// compares them before it shortens them.
void PrinterModel::SetExcludedFonts(const StringArray& groups) {
    GetSettingsKey().SetStringList(kExcludedFontsKey, groups);
    InvalidateCache();
}

u32 PrinterModel::ParseRestrictedMethods(const StringArray& words) { return MatchRestrictedMethods(words); }
