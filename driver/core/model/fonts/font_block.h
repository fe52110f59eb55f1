// The <font type='...'> blocks of settings files.
#pragma once

#include "core/model/fonts/record_collection.h"
#include "core/settings/tagged_block.h"

class PrinterModel;

class FontBlockWriter : public TaggedBlockWriter {
public:
    FontBlockWriter(OutputStream& stream, const OString& kindWord);

    // Each leaves the line out for an empty text, a factor of 1 or an empty table.
    void WriteUnlessEmpty(const OString& key, const OString& value);
    void WritePercent(const OString& key, float factor);
    void WriteEncodingTable(const WordArray& table);
};

// The blocks of one kind that apply to the model.
Array<TaggedBlock> ReadFontBlocks(OFile& file, const PrinterModel& model, const OString& kindWord);

// Leaves the table alone when the text is damaged.
void ParseEncodingTable(const OString& blobText, WordArray& table);

// What a key of a block does to a record.
template <typename T>
struct FieldRule {
    const char* key;
    void (*apply)(T& record, const TaggedField& field);
};

// How the blocks of one kind become records of a list.
template <typename T>
struct FontBlockForm {
    const char* kindWord;
    std::span<const FieldRule<T>> rules;
    typename RecordMerger<T>::KeyFunction mergeKey;
};

// Every record starts as `defaults`, and unknown keys are ignored. Gives the number of blocks.
template <typename T>
int ImportFontBlocks(RecordCollection<T>& records, OFile& file, const PrinterModel& model, const FontBlockForm<T>& form,
                     const T& defaults = {}) {
    const Array<TaggedBlock> blocks = ReadFontBlocks(file, model, form.kindWord);
    RecordMerger<T> merger(records, form.mergeKey);
    for (const TaggedBlock& block : blocks) {
        T record = defaults;
        for (const TaggedField& field : block.GetFields()) {
            for (const FieldRule<T>& rule : form.rules) {
                if (field.key.GetNarrowView() == rule.key) rule.apply(record, field);
            }
        }
        merger.Merge(record);
    }
    return blocks.GetSize();
}
