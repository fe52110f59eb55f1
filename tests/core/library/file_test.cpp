/*
 * Tests OFile on real files in a temporary directory: how the open modes treat existing content,
 * when buffered bytes reach the disk, where errors surface, and how reading lines mixes with
 * reading raw bytes.
 */
#include "core/library/file.h"

#include "support/test_support.h"

using namespace std::literals;

TEST(OFile, ModesCreateTruncateAndAppend) {
    const TempDirectory directory;
    const OString path = directory.PathOf("file");
    // Writing alone does not create a file; that takes kCreate as well.
    EXPECT_FALSE(OFile(path, OFile::kWrite).IsOpen());
    OFile(path, OFile::kCreate | OFile::kWrite) << "a long first text";
    // Opening for writing empties the file, or the tail of the longer text would remain. Each
    // temporary closes at the end of its statement, so the next one finds the bytes written.
    OFile(path, OFile::kWrite) << "first";
    OFile(path, OFile::kWrite | OFile::kAppend) << -2 << EndLine;
    EXPECT_EQ(directory.Read("file"), "first-2\r\n");

    EXPECT_FALSE(OFile::Exists(directory.GetPath()));
    const OFile exclusive(path, OFile::kShareNone);
    // A file that another handle holds without sharing counts as missing.
    EXPECT_FALSE(OFile::Exists(path));
}

TEST(OFile, RefusesAFileThatItCannotEmpty) {
    const TempDirectory directory;
    const OString path = directory.Write("file", "a long first text");
    {
        const UniqueHandle reader(CreateFileW(path.GetWide(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, 0, nullptr));
        // Windows does not shorten a file while a view section of it exists. WriteAll must notice
        // this before it has changed any byte.
        const UniqueHandle mapping(CreateFileMappingW(reader.Get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
        EXPECT_FALSE(OFile::WriteAll(path, ToBytes("short")));
        EXPECT_EQ(GetLastError(), ERROR_USER_MAPPED_FILE);
    }
    EXPECT_EQ(directory.Read("file"), "a long first text");
    EXPECT_TRUE(OFile::WriteAll("NUL", ToBytes("A device has no end to set.")));
}

TEST(OFile, WritesInBlocksAndInItsCodePage) {
    const TempDirectory directory;
    OFile file(directory.PathOf("file"), OFile::kCreate | OFile::kWrite);
    file.SetCodePage(kCodePageUtf8);
    file << "\xE9";
    EXPECT_EQ(file.WriteBytes(ByteBuffer(2998)), 2998u);
    // The accented letter takes two bytes in UTF-8, so 3000 bytes have been written. One block of
    // 2048 has reached the file, and the other 952 wait for Close.
    EXPECT_EQ(file.GetSize(), 2048u);
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(directory.Read("file"), "\xC3\xA9" + std::string(2998, '\0'));
}

TEST(OFile, CloseReportsLostBytes) {
    const TempDirectory directory;
    OFile file(directory.Write("file", ""), OFile::kRead);
    file << "text";
    // The text was only buffered, so the missing write access shows first when Close writes it
    // out.
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST(OFile, LinesAndBytesShareOnePosition) {
    const TempDirectory directory;
    const std::string longLine(5000, 'x');
    // The zero byte inside the first line is dropped, and the long line is larger than one
    // 2048-byte block.
    OFile file(directory.Write("file", "\xD0\x96\0a\r\n\r\n"s + longLine + "\nRAWlast"), OFile::kRead);
    file.SetCodePage(kCodePageUtf8);

    OString line;
    for (const OString& expected : StringArray{L"\u0416a", "", longLine.c_str()}) {
        EXPECT_TRUE(file.ReadLine(line));
        EXPECT_EQ(line, expected);
    }
    char raw[4] = {};
    file.Read(raw, 3);
    EXPECT_STREQ(raw, "RAW");
    EXPECT_TRUE(file.ReadLine(line));
    EXPECT_FALSE(file.ReadLine(line));
    // At the end of the file the caller's string keeps its last content.
    EXPECT_EQ(line, "last");
    EXPECT_EQ(line.GetCodePage(), kCodePageSystem);
}
