// A printer with its model, and a settings file, for the tests of the font lists.
#pragma once

#include <functional>

#include "core/library/base64.h"
#include "core/library/byte_reader.h"
#include "core/library/file.h"
#include "core/model/printer_model.h"
#include "core/settings/printer_info.h"
#include "support/test_models.h"

struct FontPrinter {
    explicit FontPrinter(const TestPrinterOptions& options = OptionsFor(kRfidModel)) : printer(options) {
        model.Initialize(OPrinterInfo(printer.GetHandle()));
    }

    const PrinterSettingsKey& Key() const { return model.GetSettingsKey(); }
    // Sorted, and separated by "|".
    OString NodesOf(const OString& nodeKey) const {
        StringArray names;
        Key().EnumNodes(nodeKey, names);
        return names.Join("|");
    }
    OString ValuesOf(const OString& nodeKey) const {
        StringArray names;
        Key().EnumValues(nodeKey, names);
        return names.Join("|");
    }

    // The text that a list's writer gives, with "\n" for its line ends.
    template <typename List, typename Writer>
    std::string Export(const List& list, Writer write, int expectedCount) const {
        OFile file(directory.PathOf("out.tds"), OFile::kWrite | OFile::kCreate);
        EXPECT_EQ(std::invoke(write, list, file), expectedCount);
        EXPECT_TRUE(file.Close());
        OString text = directory.Read("out.tds").c_str();
        text.Replace("\r\n", "\n");
        return text.GetNarrow();
    }
    template <typename List, typename Reader>
    int Import(List& list, Reader read, const std::string& content) const {
        OFile file(directory.Write("in.tds", content), OFile::kRead);
        return std::invoke(read, list, file, model);
    }

    TestPrinter printer;
    PrinterModel model;
    TempDirectory directory;
};

inline std::string Block(const std::string& kindWord, const std::string& lines) {
    return "<font type='" + kindWord + "'>\n" + lines + "</font>\n\n";
}

inline std::string Blob(Bytes bytes) { return EncodeBlobText(bytes).GetNarrow(); }

inline std::string Blob(const WordArray& table) { return Blob(AsBytes(table.data(), table.size() * sizeof(u16))); }

// A full encoding table that begins with these entries.
inline WordArray TableOf(WordArray entries) {
    entries.SetSize(256);
    return entries;
}

// Zeros, with 16-bit words at these offsets.
inline ByteBuffer WordsAt(size_t size, const std::vector<std::pair<size_t, u16>>& words) {
    ByteBuffer bytes(size);
    for (const auto& [offset, word] : words) MemCopy(&bytes[offset], &word, sizeof word);
    return bytes;
}

inline void PrintTo(const ByteBuffer& bytes, std::ostream* out) {
    *out << OString::FromHex(bytes.data(), static_cast<int>(bytes.size()));
}
