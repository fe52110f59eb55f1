// The reader of the INI-like ".d" files of the model data; docs/models.md describes their syntax.
#pragma once

#include "core/library/array.h"
#include "core/library/string_map.h"

class ZipArchive;

// Reads the keys of one selected section at a time. A section is parsed at its first read and then kept.
// Whatever is missing (archive, file, section or key) reads as the fallback. Belongs to one thread.
class PropertySet {
public:
    PropertySet() = default;
    PropertySet(const PropertySet&) = delete;
    virtual ~PropertySet() = default;

    // The archive is not owned.
    void SetArchive(ZipArchive* source);
    // The name without ".d".
    void SetFile(const OString& name);
    // "File:Section", or "Section" to stay in the present file.
    void Select(const OString& selector);
    // The present selection as "File:Section".
    OString GetSelector() const { return file + ':' + section; }

    const ValueMap& GetSection();
    // The fallback stands in for an absent key only, not for an empty value.
    OString GetValue(const OString& key, const OString& fallback = {});
    // Whether the value is not empty.
    bool HasValue(const OString& key);
    bool GetBool(const OString& key, bool fallback = false);
    i32 GetInt(const OString& key, i32 fallback = 0);
    // The value split at commas. The items are not trimmed.
    StringArray GetList(const OString& key);
    // The case of ASCII letters does not count.
    bool ListContains(const OString& key, const OString& item);
    // In descending order of their hashes, not in the order of the file.
    StringArray GetKeys();

    // Forgets the parsed sections.
    void Clear();

protected:
    // The value that the readers take for a key; null when there is none.
    virtual const OString* FindValue(const OString& key);

private:
    ValueMap Parse() const;

    ZipArchive* archive = nullptr;
    OString file;
    OString section;
    StringMap<std::unique_ptr<ValueMap>> sections;
    // The parsed form of the selection, once it has been read.
    const ValueMap* selected = nullptr;
};
