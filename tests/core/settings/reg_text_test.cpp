/*
 * Checks the registry text that the store writes and reads: its exact lines, its checksum, a round
 * trip with awkward names, loosely written input and the limits of an import. The fixture's Export
 * collects lines from the store and Import feeds lines back with one permitted root. Results are
 * compared with a second export or with the raw registry, so that an error made alike in writing
 * and reading still shows.
 */
#include "core/library/checksum.h"
#include "raw_registry.h"

namespace {

class RegText : public StoreTest {
protected:
    StringArray Export(u32 flags = kRegExportPlain, const OString& node = "USER:Test") const {
        StringArray lines;
        EXPECT_TRUE(store.ExportRegText(node, lines, flags));
        return lines;
    }
    // Names "USER:Test" as the sole root. The test of the roots calls ImportRegText itself,
    // because it needs several.
    void Import(const StringArray& lines, u32 flags = kRegImportMerge) const {
        store.ImportRegText(lines, flags, {{"USER:Test"}});
    }

    const OString drivers = "HKEY_CURRENT_USER\\SOFTWARE\\Tarnwick\\Drivers";
    const OString header = "[" + drivers + "\\Test]";
};

TEST_F(RegText, ExportsExactText) {
    store.SetString("a \"b\"", "C:\\x \"y\"");
    // The line break would split a quoted string, so this text is expected as the bytes of type 1
    // instead.
    store.SetString("Lines", "a\r\n");
    store.SetDword("Number", 0xAB1F);
    store.SetStringList("List", {"a", "b"});
    store.SetBinary("Empty", Bytes());
    // Fifty bytes need wrapping: 22 fit after the name, 25 on the second line and 3 remain. Both
    // full lines come to 78 characters with their comma and backslash.
    store.SetBinary("Data", ToBytes(std::string(50, '\xAB')));
    store.SetValue("Quad", "12345678", 8, REG_QWORD);
    // %2F is a slash within a node's name, so this creates a node "b/c" and not two nested ones.
    store.SetByte("b%2Fc/v", 1);
    // The value (CRC32) is left out of the text, but the nodes Z and Y that lead to it still get
    // their headers. Z comes before b/c because capitals sort first.
    store.SetByte("Z/Y/(CRC32)", 1);

    const StringArray expected = {
        "[-" + drivers + "\\Test]",
        "",
        header,
        R"("Data"=hex:ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,\)",
        R"(  ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,\)",
        R"(  ab,ab,ab)",
        R"("Empty"=hex:)",
        R"("Lines"=hex(1):61,00,0d,00,0a,00,00,00)",
        R"("List"=hex(7):61,00,00,00,62,00,00,00,00,00)",
        R"("Number"=dword:0000ab1f)",
        R"("Quad"=hex(11):31,32,33,34,35,36,37,38)",
        R"("a \"b\""="C:\\x \"y\"")",
        "",
        "[" + drivers + "\\Test\\Z]",
        "",
        "[" + drivers + "\\Test\\Z\\Y]",
        "",
        "[" + drivers + "\\Test\\b/c]",
        R"("v"=hex:01)",
        "",
    };
    EXPECT_EQ(Export(kRegExportDeleteFirst), expected);
}

TEST_F(RegText, StoresTheChecksumOfTheAppendedLines) {
    store.SetDword("v", 1);
    // The sum runs over the UTF-16 text of the lines, with a null after each of them in place of a
    // line break.
    std::wstring summed;
    for (const OString& line : Export()) summed.append(line.GetWideView()) += L'\0';
    const RawValue expected = RawDword(CRC32(AsBytes(summed.data(), summed.size() * sizeof(wchar_t))));

    // In the second round the checksum is already stored, so an equal result shows that it doesn't
    // count itself. The line that was in the array beforehand doesn't count either.
    for (int round = 0; round < 2; ++round) {
        StringArray lines = {"an earlier line"};
        store.ExportRegText("USER:Test", lines, kRegExportStoreChecksum);
        EXPECT_EQ(Raw("(CRC32)"), expected);
    }
}

TEST_F(RegText, AwkwardNamesAndValuesSurviveTheRoundTrip) {
    // The nodes are appended to the path of Test, hence the leading backslashes; the empty one is
    // Test itself. With the seven names they make 35 values in a round.
    const StringArray nodes = {"", "\\[a]", "\\a]]\\%41 ", "\\x:y/z", L"\\\u6A19\u7C64"};
    const StringArray names = {"", "=", "a\"=b", "back\\slash\\", "%2F/:", "[x]", OString().PadLeft(90, L'n')};
    // The third text holds a line break followed by what looks like a section header. If it were
    // written unescaped, the import would create a node from it.
    const RawValue values[] = {
        RawString(""),
        RawString(L" \\\"quoted\", \u20AC\\"),
        RawString("a\r\n\r\n[" + drivers + "\\Test\\Injected]\n"),
        RawString(OString().PadLeft(5000, L'x')),
        RawDword(0xFEDCBA98),
        RawBytes(""),
        {REG_BINARY, std::string(300, '\x9C')},
        RawBytes("6100 0000 AC20 0000 0000", REG_MULTI_SZ),
    };
    for (const RawValue& value : values) {
        for (const OString& node : nodes) {
            for (const OString& name : names) WriteRaw(HKEY_CURRENT_USER, path + node, name, value);
        }
        const StringArray text = Export();
        // Without this the old values would still be there, and the checks below would pass even
        // if the import did nothing.
        ASSERT_TRUE(store.Delete("USER:Test", true));

        // As a file or the monitor carries it.
        Import(SplitString(text.Join("\r\n"), "\r\n"));
        EXPECT_EQ(Export(), text);
        for (const OString& node : nodes) {
            for (const OString& name : names) EXPECT_EQ(Raw(name, node), value) << node << ' ' << name;
        }
    }
}

TEST_F(RegText, ReadsLooselyWrittenValues) {
    // "outside" precedes the header and has no node to go to. The digits of "1f2" are taken in
    // pairs from the highest byte, so 1f gives 0x1F000000 and the single 2 is dropped. Type 2 is
    // stored as plain binary, the list ends at its first empty item, and "odd" loses its half
    // character and gains a terminator.
    Import({R"("outside"=dword:00000001)", " \t" + header + " ", R"("short"=DWORD:1f2)", R"("expand"=hex(2):41,0A)",
            R"("list"=HEX(7):61,00,00,00,00,00,62,00)", R"("odd"=hex(1):61,00,62)", R"("bare"=hex)",
            R"("what"=qword:1)", "\"", "no name", R"("unfinished"=hex:01,)", "", R"("closed"="x")"});
    EXPECT_EQ(Raw("short"), RawDword(0x1F000000));
    EXPECT_EQ(Raw("expand"), RawBytes("410A"));
    EXPECT_EQ(Raw("list"), RawBytes("6100 0000 0000", REG_MULTI_SZ));
    EXPECT_EQ(Raw("odd"), RawString("a"));
    EXPECT_EQ(Raw("bare"), RawBytes(""));
    StringArray names;
    // The five are the values read above. The unknown type, the unfinished bytes and the entry
    // after the blank line have left nothing.
    EXPECT_EQ(store.EnumValues("USER:Test", names), 5);
}

TEST_F(RegText, MergesUnlessToldToEmptyOrDelete) {
    for (const char* key : {"old", "doomed", "Sub/v", "Gone/Deep/v"}) store.SetByte(key, 1);
    // "doomed" is a value and not a node, and a delete line removes it all the same.
    Import({"[-" + drivers + "\\Test\\Gone]", "[-" + drivers + "\\Test\\doomed]", header, R"("new"=hex:02)"});
    EXPECT_EQ(Export(), (StringArray{header, R"("new"=hex:02)", R"("old"=hex:01)", "", "[" + drivers + "\\Test\\Sub]",
                                     R"("v"=hex:01)", ""}));
    // With this flag the header empties its node before the new value goes in, which takes "old"
    // and the node Sub as well.
    Import({header, R"("new"=hex:03)"}, kRegImportEmptyNodes);
    EXPECT_EQ(Export(), (StringArray{header, R"("new"=hex:03)", ""}));
}

TEST_F(RegText, TouchesNothingOutsideItsRoots) {
    for (const char* key : {"USER:Absent", "USER:Test2/v", "USER:Area/Value", "USER:Area/Private/v"}) {
        store.SetByte(key, 1);
    }
    // Area is allowed except for its child Private. The last root has no colon and must not open
    // up anything.
    const ImportRoots roots = {{"USER:Test"}, {"USER:Absent"}, {"USER:Area", {"Private"}}, {"malformed"}};
    const StringArray before = Export(kRegExportPlain, "CURRENT_USER:SOFTWARE/Tarnwick");

    // "Test/x" and "Test%5Cx" are single registry names beside Test, not nodes below it. Area
    // itself is refused too: emptying or deleting it would take Private along.
    for (const OString& outside :
         StringArray{drivers, drivers + "\\Test2", drivers + "\\Test/x", drivers + "\\Test%5Cx", drivers + "\\Area",
                     drivers + "\\Area\\", drivers + "\\Area\\PRIVATE", drivers + "\\Area\\\\Private",
                     drivers + "\\Area\\Private\\New", "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick\\Drivers\\Test",
                     "USER:Test2", "1:SOFTWARE/Tarnwick/Drivers/Test2", "Relative"}) {
        // Ends by deleting the node, which would hide one that it had wrongly created. The import
        // after it therefore just adds.
        store.ImportRegText({"[" + outside + "]", R"("v"=hex:02)", "", "[-" + outside + "]"}, kRegImportEmptyNodes,
                            roots);
        store.ImportRegText({"[" + outside + "]", R"("v"=hex:02)"}, kRegImportMerge, roots);
        ASSERT_EQ(Export(kRegExportPlain, "CURRENT_USER:SOFTWARE/Tarnwick"), before) << outside;
    }
    // The exports cover the current user alone, so the attempt on HKEY_LOCAL_MACHINE is checked
    // here.
    EXPECT_FALSE(store.GetNodeInfo("LOCAL:", nullptr, nullptr));

    // These paths would be allowed as nodes, but they are values of nodes that are not.
    store.ImportRegText({"[-" + drivers + "\\Absent]", "[-" + drivers + "\\Area\\Value]"}, kRegImportMerge, roots);
    EXPECT_EQ(Export(kRegExportPlain, "CURRENT_USER:SOFTWARE/Tarnwick"), before);

    // A refused section doesn't stop the permitted one after it, and "area" matches the root in
    // spite of its case.
    store.ImportRegText({"[" + drivers + "\\Test2]", "", "[" + drivers + "\\area\\Public]", R"("v"=hex:02)"},
                        kRegImportMerge, roots);
    EXPECT_EQ(store.GetByte("USER:Area/Public/v", 0), 2);
}

}  // namespace
