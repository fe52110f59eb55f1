/*
 * Checks how the store's keys are split and turned into registry paths, and what the store then
 * writes, reads, lists and deletes. The syntax tests work on strings alone. The store tests go
 * through SettingsKey on one side and through the raw registry on the other, which shows where a
 * value lands and in which form. The last test reads the access list of the security attributes
 * for shared keys.
 */
#include "core/settings/settings_key.h"

#include "core/settings/registry.h"
#include "raw_registry.h"

namespace {

TEST(KeySyntax, SplitsKeys) {
    // A key with a root of its own replaces the base, another one continues it, and what follows
    // the last separator is the name. A doubled slash or colon stands for itself, so "a//b" is the
    // single name "a/b". Escapes are decoded once: %2541 becomes %41 and not A, while %zz and %4
    // aren't valid and stay as they are.
    const struct {
        const char *base, *key, *nodePath, *name;
    } cases[] = {
        {"", "LOCAL:", "2:SOFTWARE/Tarnwick/Drivers", ""},
        {"", "local:Printers/x", "2:SOFTWARE/Tarnwick/Drivers/Printers", "x"},
        {"", "CLASSES_ROOT:Foo/x", "0:Foo", "x"},
        {"", "USERS:x", "3:", "x"},
        {"Area:", "Fonts/View Type", "Area:Fonts", "View Type"},
        {"Area:", "Function Character", "Area:", "Function Character"},
        {"Area:Presets/", "", "Area:Presets", ""},
        {"Other:", "Area:Fonts/Downloaded:: Enabled", "Area:Fonts", "Downloaded: Enabled"},
        {"1:n", "a//b", "1:n", "a/b"},
        {"1:n", "a%2fb", "1:n", "a/b"},
        {"1:n", "a\\b", "1:n/a", "b"},
        {"1:n", "100%% %41 %2541 %zz %4", "1:n", "100% A %41 %zz %4"},
    };
    for (const auto& test : cases) {
        // SplitKey works in place: the base goes in and the node's path comes out, the key goes in
        // and the name comes out.
        OString nodePath = test.base;
        OString name = test.key;
        ASSERT_TRUE(SettingsKey().SplitKey(nodePath, name)) << test.key;
        EXPECT_EQ(nodePath, test.nodePath) << test.key;
        EXPECT_EQ(name, test.name) << test.key;
    }
    OString nodePath;
    OString name = "plain";
    // Neither the base nor the key names a root, so there is nothing to resolve against.
    EXPECT_FALSE(SettingsKey().SplitKey(nodePath, name));
}

TEST(KeySyntax, ConvertsRegistryPathsBothWays) {
    // Characters with a meaning in keys are escaped: the colon as %3A, the slash as %2F and the
    // percent sign as %25. Thus "a/b\%41" becomes "a%2Fb/%2541" and converts back unchanged. Just
    // the first HKEY_USERS is a root; the second is an ordinary name.
    const std::pair<const char*, const char*> cases[] = {
        {"HKEY_CURRENT_USER\\Software\\x:y", "1:Software/x%3Ay"},
        {"HKEY_LOCAL_MACHINE\\a/b\\%41", "2:a%2Fb/%2541"},
        {"HKEY_USERS\\HKEY_USERS\\a", "3:HKEY_USERS/a"},
    };
    for (const auto& [path, key] : cases) {
        EXPECT_EQ(RegistryPathToKey(path), key);
        EXPECT_EQ(KeyToRegistryPath(key), path);
    }
}

using Store = StoreTest;

TEST_F(Store, RootsAndAliasesLandAtTheirPaths) {
    // "v" is appended directly, so a node ends in a slash or in the colon of its root. The test
    // writes to the real roots, including HKEY_LOCAL_MACHINE, and needs the rights for it.
    // Afterwards it deletes the node with its contents, for "USER:" and "LOCAL:" the whole Drivers
    // key.
    const struct {
        const char* node;
        HKEY root;
        const char* path;
    } cases[] = {
        {"CLASSES_ROOT:Tarnwick.Test/", HKEY_CLASSES_ROOT, "Tarnwick.Test"},
        {"CURRENT_USER:SOFTWARE/Tarnwick/a%2Fb/", HKEY_CURRENT_USER, "SOFTWARE\\Tarnwick\\a/b"},
        {"LOCAL_MACHINE:SOFTWARE/Tarnwick/T/", HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarnwick\\T"},
        {"USERS:.Default/Tarnwick/", HKEY_USERS, ".Default\\Tarnwick"},
        {"USER:", HKEY_CURRENT_USER, "SOFTWARE\\Tarnwick\\Drivers"},
        {"LOCAL:", HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarnwick\\Drivers"},
        {"GLOBAL:", HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarnwick\\Drivers\\Global Settings"},
        {"PRINT:Tarnwick/", HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\Print\\Tarnwick"},
    };
    for (const auto& test : cases) {
        EXPECT_TRUE(store.SetDword(OString(test.node) + "v", 7)) << test.node;
        EXPECT_EQ(ReadRaw(test.root, test.path, "v"), RawDword(7)) << test.node;
        EXPECT_TRUE(store.Delete(test.node, true)) << test.node;
        EXPECT_EQ(ReadRaw(test.root, test.path, "v"), std::nullopt) << test.node;
    }
    // The numbers lie outside the known roots and DATA isn't an alias, so nothing may be written.
    for (const char* key : {"5:a/v", "-1:a/v", "DATA:v"}) EXPECT_FALSE(store.SetDword(key, 7)) << key;
}

TEST_F(Store, WritesEachTypeInItsStoredForm) {
    store.SetString("text", L"a\u20AC");
    // The empty item is dropped on writing, since within a REG_MULTI_SZ it would mark the end and
    // hide "b".
    store.SetStringList("list", {"a", "", "b"});
    store.SetStringList("no items", {});
    store.SetInt("int", -2);
    // A word is widened to a REG_DWORD, while SetBinaryDword keeps the four bytes as REG_BINARY,
    // lowest first.
    store.SetWord("word", 0x2345);
    store.SetBinaryDword("binary dword", 0x01020304);
    store.SetBool("flag", true);
    EXPECT_EQ(store.SetBinary("bytes", "xyz", 3), 3);

    EXPECT_EQ(Raw("text"), RawBytes("6100 AC20 0000", REG_SZ));
    EXPECT_EQ(Raw("list"), RawBytes("6100 0000 6200 0000 0000", REG_MULTI_SZ));
    EXPECT_EQ(Raw("no items"), RawBytes("0000", REG_MULTI_SZ));
    EXPECT_EQ(Raw("int"), RawDword(0xFFFFFFFE));
    EXPECT_EQ(Raw("word"), RawDword(0x2345));
    EXPECT_EQ(Raw("binary dword"), RawBytes("04030201"));
    EXPECT_EQ(Raw("flag"), RawBytes("01"));
    EXPECT_EQ(Raw("bytes"), RawBytes("78797A"));
}

TEST_F(Store, GettersCompareSizesAndNotTypes) {
    // Stored as 45 23 01 00. GetWord accepts four bytes, the size SetWord writes, and returns the
    // low half 0x2345. GetByte insists on one byte and falls back to its default.
    store.SetBinaryDword("four", 0x12345);
    store.SetByte("one", 9);
    EXPECT_EQ(store.GetDword("four", 0), 0x12345u);
    EXPECT_EQ(store.GetWord("four", 0), 0x2345);
    EXPECT_EQ(store.GetByte("four", 77), 77);
    EXPECT_EQ(store.GetDword("one", 77), 77u);
    EXPECT_EQ(store.GetDword("missing"), std::nullopt);
    EXPECT_EQ(store.GetValueSize("four"), 4);
    EXPECT_EQ(store.GetValueSize("missing"), -1);

    char buffer[] = "abc";
    // Four bytes don't fit into three, and the buffer must stay as it was. The single byte 9 below
    // is a tab and replaces just the "a".
    EXPECT_EQ(store.GetBinary("four", buffer, 3), -1);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(store.GetBinary("one", buffer, 3), 1);
    EXPECT_STREQ(buffer, "\tbc");
}

TEST_F(Store, ReadsTextsAtTheirStoredSize) {
    const OString longText = OString().PadLeft(5000, L'x');
    store.SetString("long", longText);
    store.SetStringList("long list", {longText, "b"});
    store.SetString("empty", "");
    // This value exists but holds no terminator, so reading it gives the default. The empty string
    // above is stored with a terminator and counts as a text.
    store.SetBinary("no bytes", Bytes());
    // Five bytes without a terminator: the two whole characters are read and the odd byte is
    // dropped.
    store.SetBinary("unterminated", HexBytes("6100 6200 63"));

    EXPECT_EQ(store.GetString("long"), longText);
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("no bytes", "default"), "default");
    EXPECT_EQ(store.GetString("unterminated"), "ab");
    // A failed read leaves the array alone; a successful one replaces its contents, so "kept" is
    // gone at the end.
    StringArray items = {"kept"};
    EXPECT_FALSE(store.GetStringList("missing", items));
    EXPECT_EQ(items, StringArray{"kept"});
    EXPECT_TRUE(store.GetStringList("long list", items));
    EXPECT_EQ(items, (StringArray{longText, "b"}));
}

TEST_F(Store, ListsAndFindsNamesInCaseSensitiveOrder) {
    for (const char* key : {"b/v", "C/v", "a%3A1/v", "Size", "speed", "Stock"}) store.SetByte(key, 1);
    StringArray names;
    EXPECT_EQ(store.EnumNodes("USER:Test", names), 3);
    // Capitals sort before small letters, and the escaped a%3A1 is listed under its real name.
    EXPECT_EQ(names, (StringArray{"C", "a:1", "b"}));
    // The pattern respects case as well: "speed" isn't found.
    EXPECT_EQ(store.FindValues("S*", names), 2);
    EXPECT_EQ(names, (StringArray{"Size", "Stock"}));
    EXPECT_EQ(store.FindNodes("USER:Test/?", names), 2);
    // Here b is a node, and the one result is the value in it.
    EXPECT_EQ(store.FindValues("USER:Test/b", names), 1);
    EXPECT_EQ(store.EnumValues("USER:Missing", names), -1);
    EXPECT_TRUE(names.IsEmpty());
}

TEST_F(Store, DeletesNodesBeforeValues) {
    // "n" is now a value and a node at once, and the node has children.
    for (const char* key : {"n", "n/a%2Fb%3A/deep/v"}) store.SetByte(key, 1);
    // Must fail for the node that isn't empty, without turning to the value of the same name.
    EXPECT_FALSE(store.Delete("n", false));
    EXPECT_TRUE(store.Delete("n", true));
    EXPECT_FALSE(store.GetNodeInfo("n", nullptr, nullptr));
    EXPECT_TRUE(Raw("n"));
    // With the node gone, the same call reaches the value. A further one finds nothing.
    EXPECT_TRUE(store.Delete("n", true));
    EXPECT_FALSE(Raw("n"));
    EXPECT_FALSE(store.Delete("n", true));
}

TEST_F(Store, DeleteMatchingEmptiesANodeAndKeepsIt) {
    for (const char* key : {"ab/v", "ac", "b"}) store.SetByte(key, 1);
    // Written directly, because the store would take the backslash for a separator. The empty name
    // is the key's default value.
    for (const char* name : {"", "back\\slash"}) WriteRaw(HKEY_CURRENT_USER, path, name, RawDword(1));
    // Starts at a number that can't be the result, so a zero below has really been written.
    u32 nodes = 9;
    u32 values = 9;

    EXPECT_TRUE(store.DeleteMatching("a?"));
    ASSERT_TRUE(store.GetNodeInfo("USER:Test", &nodes, &values));
    // "a?" took the node "ab" and the value "ac". The three left are "b", the default value and
    // "back\slash".
    EXPECT_EQ(std::pair(nodes, values), std::pair(0u, 3u));
    EXPECT_TRUE(store.DeleteMatching("USER:Test/*"));
    ASSERT_TRUE(store.GetNodeInfo("USER:Test", &nodes, &values));
    EXPECT_EQ(values, 0u);
}

// Wine ignores the security attributes of a new key, so this looks at what is passed.
TEST(SharedKeySecurity, LetsEveryoneReadAndWrite) {
    SharedKeySecurity security;
    ASSERT_NE(security.Get(), nullptr);
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    ACL* list = nullptr;
    // The list is checked as well, since a descriptor may have a null one, which would grant full
    // access to everybody.
    ASSERT_TRUE(GetSecurityDescriptorDacl(security.Get()->lpSecurityDescriptor, &present, &list, &defaulted) && list);

    DWORD everyone = 0;
    void* entry = nullptr;
    // GetAce fails past the last entry and ends the loop. The rights of several entries for
    // Everyone are added up.
    for (DWORD i = 0; GetAce(list, i, &entry); ++i) {
        auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
        if (IsWellKnownSid(&allowed->SidStart, WinWorldSid)) everyone |= allowed->Mask;
    }
    // An exact comparison, so rights beyond reading and writing fail it too.
    EXPECT_EQ(everyone, DWORD{KEY_READ | KEY_WRITE});
}

}  // namespace
