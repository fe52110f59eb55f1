#include "core/settings/tagged_block.h"

#include "core/library/base64.h"

namespace {

OString ClosingTag(const OString& tag) { return "</" + tag + '>'; }

// Without a target every opening tag starts a block. With one, only a tag that applies to it does, and only outside a
// block: inside one, any opening tag is a line like the others.
Array<TaggedBlock> ReadBlocks(OFile& file, const OString& tag, const BlockTarget* target) {
    const OString opening = "<" + tag;
    const OString closing = ClosingTag(tag);
    const auto opens = [&](const OString& line, bool isOpen) {
        if (!line.StartsWith(opening)) return false;
        return !target || (!isOpen && OptionsTagMatches(line, target->modelName, target->driverName));
    };
    Array<TaggedBlock> blocks;
    std::optional<TaggedBlock> open;

    file.Seek(0);
    for (OString line; file.ReadLine(line);) {
        // The file's code page must not stay with texts that go on into records and narrow fields.
        line.TrimWhitespace().SetSystemCodePage();
        if (opens(line, open.has_value())) {
            open = TaggedBlock{line};
        } else if (open && line == closing) {
            blocks.Add(std::move(*open));
            open.reset();
        } else if (open && !line.IsEmpty()) {
            open->lines.Add(line);
        }
    }
    return blocks;
}

}  // namespace

OString GetTagAttribute(const OString& line, const OString& name) {
    const int start = line.Find(name);
    const int opening = start < 0 ? -1 : line.Find('\'', start);
    const int closing = opening < 1 ? -1 : line.Find('\'', opening + 1);
    return closing < 0 ? OString() : line.Mid(opening + 1, closing - opening - 1);
}

bool NameListContains(const OString& list, const OString& name) {
    const OString lowerName = OString(name).MakeLower();
    return std::ranges::any_of(SplitString(list, ";"), [&](OString pattern) {
        return lowerName.Matches(pattern.TrimWhitespace().MakeLower());
    });
}

bool OptionsTagMatches(const OString& tagLine, const OString& modelName, const OString& driverName) {
    const OString models = GetTagAttribute(tagLine, "model");
    if (!models.IsEmpty()) return NameListContains(models, modelName);
    const OString drivers = GetTagAttribute(tagLine, "driver");
    return drivers.IsEmpty() || NameListContains(drivers, driverName);
}

Array<TaggedField> TaggedBlock::GetFields() const {
    Array<TaggedField> fields;
    for (const OString& line : lines) {
        const int equals = line.Find('=');
        if (equals > 0) fields.Add({line.Left(equals), line.Mid(equals + 1)});
    }
    return fields;
}

std::optional<OString> TaggedBlock::FindField(const OString& key) const {
    const OString start = key + '=';
    for (int i = lines.GetSize() - 1; i >= 0; --i) {
        if (lines[i].StartsWith(start)) return lines[i].Mid(start.GetLength());
    }
    return std::nullopt;
}

Array<TaggedBlock> ReadTaggedBlocks(OFile& file, const OString& tag) { return ReadBlocks(file, tag, nullptr); }

Array<TaggedBlock> ReadTaggedBlocks(OFile& file, const OString& tag, const BlockTarget& target) {
    Array<TaggedBlock> blocks = ReadTaggedBlocks(file, tag);
    blocks.RemoveIf([&](const TaggedBlock& block) {
        return !OptionsTagMatches(block.tagLine, target.modelName, target.driverName);
    });
    return blocks;
}

Array<TaggedBlock> ReadBlocksOpenedFor(OFile& file, const OString& tag, const BlockTarget& target) {
    return ReadBlocks(file, tag, &target);
}

TaggedBlockWriter::TaggedBlockWriter(OutputStream& stream, const OString& tagName) : out(stream), tag(tagName) {
    WriteLine("<" + tag + '>');
}

TaggedBlockWriter::TaggedBlockWriter(OutputStream& stream, const OString& tagName, const OString& attribute,
                                     const OString& value)
    : out(stream), tag(tagName) {
    WriteLine("<" + tag + ' ' + attribute + "='" + value + "'>");
}

TaggedBlockWriter::~TaggedBlockWriter() { out << ClosingTag(tag) << EndLine << EndLine; }

void TaggedBlockWriter::Write(const OString& key, const OString& value) { WriteLine(key + '=' + value); }

void TaggedBlockWriter::WriteBlob(const OString& key, Bytes data) { Write(key, EncodeBlobText(data)); }

void TaggedBlockWriter::WriteLines(const StringArray& lines) {
    for (const OString& line : lines) {
        if (!line.IsEmpty()) WriteLine(line);
    }
}

void TaggedBlockWriter::WriteLine(OString line) {
    line.Replace("\r", " ");
    line.Replace("\n", " ");
    out << line << EndLine;
}
