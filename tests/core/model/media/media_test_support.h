#pragma once

#include "core/library/base64.h"
#include "support/test_devmode.h"

// A printer, and a place for the files that its lists read and write.
class MediaTest : public testing::Test {
protected:
    OFile& OpenFile(Bytes content, const OString& name = "settings.tds") {
        file.Close();
        EXPECT_TRUE(file.Open(directory.Write(name, content), OFile::kRead));
        return file;
    }
    OFile& OpenText(const OString& text) { return OpenFile(text.GetNarrowBytes()); }

    OString Export(const auto& list, int expectedCount) {
        OFile out(directory.PathOf("export.tds"), OFile::kWrite | OFile::kCreate);
        EXPECT_EQ(list.WriteText(out), expectedCount);
        out.Close();
        return directory.Read("export.tds").c_str();
    }

    StringArray ValueNames(const OString& node) const {
        StringArray names;
        store.EnumValues(node, names);
        return names;
    }

    // Until the node is deleted, no node can be made under it: a key below a volatile one has to be volatile too.
    void BlockNodesUnder(const OString& node) const {
        OString path = node;
        store.ExpandAliases(path);
        store.OpenNode(path, true);  // Its parents must not be volatile.
        store.Delete(node, true);
        const RegistryLocation location = LocateNode(path);
        UniqueKey key;
        EXPECT_EQ(RegCreateKeyExW(location.root, location.path.GetWide(), 0, nullptr, REG_OPTION_VOLATILE,
                                  KEY_ALL_ACCESS, nullptr, key.Put(), nullptr),
                  ERROR_SUCCESS);
    }

    const ModelPrinter printer;
    const PrinterModel* const model = printer.model.get();
    const PrinterSettingsKey store = printer.GetKey();
    const TempDirectory directory;
    OFile file;
};
