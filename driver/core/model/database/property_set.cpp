#include "core/model/database/property_set.h"

#include "core/library/cstring.h"
#include "core/model/database/zip_archive.h"

namespace {

constexpr std::string_view kDefaultHeader = "[.default]";

struct BooleanWord {
    const char* word;
    bool value;
};
constexpr BooleanWord kBooleanWords[] = {{"true", true}, {"false", false}, {"yes", true}, {"no", false},
                                         {"on", true},   {"off", false},   {"1", true},   {"0", false}};

// Applies "key=value" or "key+=value"; ignores any other line.
void ApplyLine(const OString& line, ValueMap& values) {
    const int appendAt = line.Find("+=");
    const bool appends = appendAt >= 0;
    const int keyEnd = appends ? appendAt : line.Find('=');
    if (keyEnd < 0) return;

    const OString key = line.Left(keyEnd).TrimWhitespace();
    const OString value = line.Mid(keyEnd + (appends ? 2 : 1)).TrimWhitespace();
    OString* earlier = appends ? values.Lookup(key) : nullptr;
    if (earlier && !earlier->IsEmpty()) {
        earlier->Append(',').Append(value);
    } else {
        values.Set(key, value);
    }
}

}  // namespace

void PropertySet::SetArchive(ZipArchive* source) {
    if (source != archive) Clear();
    archive = source;
}

void PropertySet::SetFile(const OString& name) {
    file = name;
    selected = nullptr;
}

void PropertySet::Select(const OString& selector) {
    const int colon = selector.Find(':');
    if (colon >= 0) file = selector.Left(colon);
    section = selector.Mid(colon + 1);
    selected = nullptr;
}

const ValueMap& PropertySet::GetSection() {
    if (!selected) {
        const OString selector = GetSelector();
        const auto* parsed = sections.Lookup(selector);
        selected = (parsed ? *parsed : sections.Set(selector, std::make_unique<ValueMap>(Parse()))).get();
    }
    return *selected;
}

OString PropertySet::GetValue(const OString& key, const OString& fallback) {
    const OString* value = FindValue(key);
    return value ? *value : fallback;
}

bool PropertySet::HasValue(const OString& key) { return !GetValue(key).IsEmpty(); }

bool PropertySet::GetBool(const OString& key, bool fallback) {
    const OString value = GetValue(key);
    for (const auto& [word, meaning] : kBooleanWords) {
        if (StrCompareNoCase(value.GetNarrow(), word) == 0) return meaning;
    }
    return fallback;
}

i32 PropertySet::GetInt(const OString& key, i32 fallback) {
    const OString value = GetValue(key);
    return value.IsEmpty() ? fallback : StrToInt(value.GetNarrow());
}

StringArray PropertySet::GetList(const OString& key) { return SplitString(GetValue(key), ","); }

bool PropertySet::ListContains(const OString& key, const OString& item) { return GetList(key).FindNoCase(item) >= 0; }

StringArray PropertySet::GetKeys() {
    StringArray keys;
    for (const auto& entry : GetSection()) keys.Add(entry.key);
    return keys;
}

void PropertySet::Clear() {
    sections.Clear();
    selected = nullptr;
}

const OString* PropertySet::FindValue(const OString& key) { return GetSection().Lookup(key); }

ValueMap PropertySet::Parse() const {
    ValueMap values;
    const ZipEntry* entry = archive ? archive->FindEntry(file + ".d") : nullptr;
    if (!entry) return values;

    const OString header = "[" + section + ']';
    bool inside = false;
    for (const OString& line : entry->GetLines()) {
        const std::string_view text = line.GetNarrowView();
        if (text.starts_with('[')) {
            inside = text == kDefaultHeader || line == header;
        } else if (inside && !text.starts_with('!')) {
            ApplyLine(line, values);
        }
    }
    return values;
}
