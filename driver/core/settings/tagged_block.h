// The blocks that settings files are made of:
//
//     <font type='Alias' model='DPL*'>
//     Key=Value
//     </font>
#pragma once

#include <optional>

#include "core/library/array.h"
#include "core/library/file.h"

// The text between the next two apostrophes after `name`; empty when there is none.
OString GetTagAttribute(const OString& line, const OString& name);
// Whether the name fits one of the wildcard patterns of a list such as "DPL*; X-2". Case is ignored.
bool NameListContains(const OString& list, const OString& name);
// A tag's model attribute decides, else its driver attribute; a tag with neither applies to every printer.
bool OptionsTagMatches(const OString& tagLine, const OString& modelName, const OString& driverName);

// The printer that blocks are read for.
struct BlockTarget {
    OString modelName;   // For model='...': the name of the printer's driver.
    OString driverName;  // For driver='...': the three-letter model code.
};

struct TaggedField {
    bool AsBool() const { return value == "true"; }
    int AsInt() const { return value.ToInt(); }

    OString key;
    OString value;
};

struct TaggedBlock {
    OString GetAttribute(const OString& name) const { return GetTagAttribute(tagLine, name); }
    // The lines that have a key before their first "=", in order. Blanks around the "=" are not trimmed.
    Array<TaggedField> GetFields() const;
    // The value of the last field with exactly that key.
    std::optional<OString> FindField(const OString& key) const;

    OString tagLine;
    StringArray lines;  // Those between the tags: trimmed, and none empty.
};

// Every complete block of a tag ("font") in the whole file, in order. A block that is still open at the next opening
// tag of that name, or at the end of the file, is dropped.
Array<TaggedBlock> ReadTaggedBlocks(OFile& file, const OString& tag);
// Only those that apply to a printer.
Array<TaggedBlock> ReadTaggedBlocks(OFile& file, const OString& tag, const BlockTarget& target);
// The blocks of a printer in a file where only a tag that applies to the printer opens one. Inside a block every
// line up to the closing tag is one of its lines, opening tags of the same name too; a block still open at the end of
// the file is dropped.
Array<TaggedBlock> ReadBlocksOpenedFor(OFile& file, const OString& tag, const BlockTarget& target);

// Writes the opening tag at once, and the closing tag and an empty line when the scope ends. Every CR and LF in what
// it is given becomes a blank, so that no text can add lines to the file.
class TaggedBlockWriter : NonCopyable {
public:
    TaggedBlockWriter(OutputStream& stream, const OString& tagName);
    TaggedBlockWriter(OutputStream& stream, const OString& tagName, const OString& attribute, const OString& value);
    ~TaggedBlockWriter();

    void Write(const OString& key, const OString& value);
    void WriteInt(const OString& key, int value) { Write(key, OString::FromInt(value)); }
    void WriteBool(const OString& key, bool value) { Write(key, value ? "true" : "false"); }
    void WriteBlob(const OString& key, Bytes data);
    // Lines of another form, such as registry text. Empty ones are left out.
    void WriteLines(const StringArray& lines);

private:
    void WriteLine(OString line);

    OutputStream& out;
    OString tag;
};
