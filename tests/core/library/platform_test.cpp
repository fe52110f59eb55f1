/*
 * Tests what the library derives from its surroundings: the platform from the name of the module's
 * directory, Windows names from version numbers, and file versions from resources. It also sends
 * quoted arguments through the system's own command line parser.
 */
#include "core/library/platform.h"

#include "core/library/version_info.h"
#include "support/test_support.h"

TEST(Platform, FollowsTheDirectoryName) {
    // The test program itself has to lie in a directory that counts as version 3.
    EXPECT_TRUE(IsVersion3Directory()) << GetModuleDirectory();
    // A single digit means NT, and from 3 upwards also version 3. "33" is neither, so the whole
    // name counts and not its first character.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"3", true, true}, {"4", true, true}, {"2", true, false}, {"system", false, false}, {"33", false, false}};
    for (const auto& [name, nt, version3] : cases) {
        const ScopedPlatform platform(name);
        EXPECT_EQ(IsNtPlatform(), nt) << name;
        EXPECT_EQ(IsVersion3Directory(), version3) << name;
    }
}

TEST(Platform, QuotedArgumentsArriveUnchanged) {
    EXPECT_EQ(QuoteArgument("\\\\host\\Label Printer"), "\"\\\\host\\Label Printer\"");
    // The last cases are the hard ones: a backslash before a quote escapes it, so those at the end
    // must be doubled to keep the closing quote.
    for (const OString& argument : StringArray{"", "a\" /evil", "ends\\", "a\\\\\"b"}) {
        int count = 0;
        wchar_t** parsed = CommandLineToArgvW(("program " + QuoteArgument(argument) + " next").GetWide(), &count);
        // The words around the argument show that it neither splits nor swallows its neighbour.
        ASSERT_EQ(count, 3) << argument;
        EXPECT_EQ(OString(parsed[1]), argument);
        // CommandLineToArgvW returns a single block, which the caller frees with LocalFree.
        LocalFree(parsed);
    }
}

TEST(VersionInfo, NamesEachWindows) {
    const struct {
        DWORD platform, major, minor;
        const char* pack;
        BYTE product;
        WORD suites;
        const char* names;
    } cases[] = {
        {1, 4, 0, " B", 0, 0, "Windows 95||OSR2"},
        {1, 4, 10, " A", 0, 0, "Windows 98||Second Edition"},
        {2, 4, 0, "Service Pack 5", 1, 0, "Windows NT 4.0|Workstation|Service Pack 5 (Build 2600)"},
        {2, 5, 0, "", 3, 0x2, "Windows 2000|Advanced Server| (Build 2600)"},
        {2, 5, 1, "Service Pack 2", 1, 0x200, "Windows XP|Home Edition|Service Pack 2 (Build 2600)"},
        {2, 5, 2, "", 3, 0x400, "Windows Server 2003|Web Edition| (Build 2600)"},
        {2, 5, 2, "", 2, 0x410, "Windows Server 2003|Standard Edition| (Build 2600)"},
        {0, 3, 1, "", 0, 0, "||"},
    };
    for (const auto& windows : cases) {
        // Just the low word of the build number may be shown, 2600 here. Windows 9x puts the
        // version into the high word.
        WindowsVersion version = {{0, windows.major, windows.minor, 0x05010000 + 2600, windows.platform}, true};
        OString(windows.pack).CopyTo(version.info.szCSDVersion);
        version.info.wProductType = windows.product;
        version.info.wSuiteMask = windows.suites;
        const WindowsNames names = GetWindowsVersionNames(version);
        // The three names are joined with bars, so an empty one still shows its place. An unknown
        // platform leaves all three empty.
        EXPECT_EQ(names.name + '|' + names.edition + '|' + names.extra, windows.names);
    }
    EXPECT_EQ(GetServicePackNumber({{.szCSDVersion = L"Service Pack 5"}, false}), 5u);
}

TEST(VersionInfo, ReadsAndComparesFileVersions) {
    const OString program = GetModulePath();  // Its version resource is platform_test.rc.
    EXPECT_EQ(GetFileProductVersion(program), "5.30.7");
    // Only the parts given are compared, so "5.30" equals 5.30.7. Parts compare as numbers: 30 is
    // above 4, and the result 1 means that the file is newer.
    EXPECT_EQ(CompareFileProductVersion("5.30", program), 0);
    EXPECT_EQ(CompareFileProductVersion("5.4", program), 1);
    EXPECT_EQ(CompareFileProductVersion("5.30.7.1", program), -1);

    VersionStrings strings = {.legalCopyright = "old"};
    EXPECT_FALSE(ReadVersionStrings("missing.dll", strings));
    EXPECT_EQ(strings.legalCopyright, "old");
    EXPECT_TRUE(ReadVersionStrings(program, strings));
    EXPECT_EQ(strings.companyName + strings.legalCopyright, "Tarnwick");

    EXPECT_TRUE(IsComponentVersionAtLeast("Winsock", "0.0"));
    // RichEdit passes whatever version is asked for here, but a missing file fails even for 0.0.
    EXPECT_TRUE(IsComponentVersionAtLeast("RichEdit", "99.0"));
    EXPECT_FALSE(IsComponentVersionAtLeast("missing.dll", "0.0"));
}
