/*
 * Checks reading and extracting entries from a list of archive files that are searched in the
 * order they were added. The fixture writes each archive into a temporary folder and adds it to
 * one ZipArchive. Files are opened when an entry is first looked up and not when they are added,
 * so tests can delete or damage a file in between. Archives come from the test's own builder or
 * from the bytes of another tool, and the latter are also damaged one position at a time.
 */
#include "core/model/database/zip_archive.h"

#include <thread>

#include "core/library/file.h"
#include "support/test_models.h"

using namespace std::literals;

namespace {

// Written by the zip command: a stored and a deflated entry with extra fields and comments, and an archive comment.
constexpr char kForeignArchive[] =
    "504b03040a0000000000831822500bf94356060000000600000005001c00732e7478745554090003a65d0d5eccad2f6b75780b000104"
    "00000000040000000073746f726564504b030414000000080083182250520374fb100000002500000005001c00642e74787455540900"
    "03a65d0d5eccad2f6b75780b0001040000000004000000004b494dcb492c494d5148c1c9e0e50200504b01021e030a00000000008318"
    "22500bf943560600000006000000050018000300000001000000a48100000000732e7478745554050003a65d0d5e75780b0001040000"
    "000004000000006f6e65504b01021e0314000000080083182250520374fb1000000025000000050018000300000001000000a4814500"
    "0000642e7478745554050003a65d0d5e75780b00010400000000040000000074776f504b050600000000020002009c00000094000000"
    "0c0061726368697665206e6f7465";
// The deflated entry as that command streams it, with its sizes behind the data.
constexpr char kStreamedArchive[] =
    "504b03041400080008008318225000000000000000002500000005000000642e7478744b494dcb492c494d5148c1c9e0e50200504b07"
    "08520374fb1000000025000000504b01021e0314000800080083182250520374fb1000000025000000050000000000000001000000a4"
    "8100000000642e747874504b0506000000000100010033000000430000000000";
const TestEntry kForeignEntries[] = {{"s.txt", "stored"}, {"d.txt", "deflated deflated deflated deflated\r\n"}};

class ZipArchiveTest : public testing::Test {
protected:
    // Writes the bytes under a new number and adds that file. Success says only that the file was
    // there, as its content is judged on lookup. The path is returned for tests that go on to
    // delete the file.
    OString Add(Bytes file) {
        const OString path = directory.Write(OString::FromInt(++files) + ".ddz", file);
        EXPECT_TRUE(archive.AddArchive(path));
        return path;
    }
    std::string Read(const OString& name) { return ToText(archive.GetEntryData(name)); }

    TempDirectory directory;
    ZipArchive archive;
    int files = 0;
};

TEST_F(ZipArchiveTest, ReadsWhatAnotherToolWrote) {
    Add(HexBytes(kStreamedArchive));
    EXPECT_EQ(Read("d.txt"), kForeignEntries[1].content);

    // Both archives hold a "d.txt", and in a shared list the first would hide the second, so this
    // one gets a list of its own.
    ZipArchive other;
    other.AddArchive(directory.Write("other.ddz", HexBytes(kForeignArchive)));
    EXPECT_EQ(other.ListEntries(), (StringArray{"s.txt", "d.txt"}));
    for (const auto& [name, content] : kForeignEntries) EXPECT_EQ(ToText(other.GetEntryData(name.c_str())), content);
}

TEST_F(ZipArchiveTest, FindsTheFirstEntryOfAName) {
    EXPECT_FALSE(archive.AddArchive(directory.PathOf("missing.ddz")));
    // A file that is no archive is accepted here, adds no entries and does not stop the search in
    // those behind it.
    Add(ToBytes("not an archive, and long enough for an end record"));
    Add(BuildArchive({{"Both.d", "base"}, {"dir\\file", "nested"}, {"empty", ""}}));
    EXPECT_EQ(Read("BOTH.D"), "base");

    Add(BuildArchive({{"both.d", "model"}, {"Own.d", "own"}}));
    EXPECT_EQ(Read("both.d"), "base");
    EXPECT_EQ(Read("Own.d"), "own");
    EXPECT_EQ(Read("dir\\file"), "nested");
    // Names are compared as they are written in the archive: a slash does not stand for a
    // backslash, and the last part of a path is not enough.
    EXPECT_FALSE(archive.FindEntry("dir/file"));
    EXPECT_FALSE(archive.FindEntry("file"));
    // An entry without content is still found, which sets it apart from an absent one.
    EXPECT_TRUE(archive.FindEntry("empty"));
    // The list keeps the hidden "both.d" and the order of the files.
    EXPECT_EQ(archive.ListEntries(), (StringArray{"Both.d", "dir\\file", "empty", "both.d", "Own.d"}));
}

TEST_F(ZipArchiveTest, AFileThatCannotBeOpenedDelaysTheOthersByOneCall) {
    // The file is deleted after it was added but before any lookup. The first lookup that meets it
    // ends without a result, and the next one goes on to the file behind it.
    OFile::Delete(Add(BuildArchive({{"gone", "1"}})));
    const OString second = Add(BuildArchive({{"kept", "2"}}));
    EXPECT_FALSE(archive.FindEntry("kept"));
    EXPECT_EQ(Read("kept"), "2");

    OFile::Delete(second);
    EXPECT_EQ(Read("kept"), "2") << "a loaded entry needs its file no more";
}

TEST_F(ZipArchiveTest, SplitsLines) {
    // A carriage return is dropped wherever it stands, and a zero character ends the text, so "d"
    // and "e" are lost. A final line feed adds no empty line. The suffix s keeps the zero
    // character inside the string.
    const std::pair<std::string, StringArray> cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\rb\nc\0d\ne"s, {"ab", "c"}},
        {"", {}},
    };
    for (const auto& [text, lines] : cases) {
        // The number of files so far serves as a new entry name. With a repeated name the first
        // case would be found every time.
        const OString name = OString::FromInt(files);
        Add(BuildArchive({{name.GetNarrow(), text}}));
        const ZipEntry* entry = archive.FindEntry(name);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->GetLines(), lines) << text;
    }
}

TEST_F(ZipArchiveTest, DamageGivesAbsentEntriesAndNeverWrongOnes) {
    const ByteBuffer sound = HexBytes(kForeignArchive);
    const auto countEntries = [&](Bytes file) {
        // A fresh archive for each damaged file, since entries once loaded would be kept from the
        // round before.
        ZipArchive damaged;
        damaged.AddArchive(directory.Write("damaged.ddz", file));
        return std::ranges::count_if(kForeignEntries, [&](const TestEntry& expected) {
            const ZipEntry* entry = damaged.FindEntry(expected.name.c_str());
            // Asking again must give the same pointer: a damaged entry stays absent, and a sound
            // one is not loaded a second time.
            EXPECT_EQ(damaged.FindEntry(expected.name.c_str()), entry) << "the second lookup differs";
            EXPECT_TRUE(!entry || ToText(entry->GetData()) == expected.content);
            return entry != nullptr;
        });
    };

    // Counts how many changed files left 0, 1 or 2 entries readable.
    std::array<int, 3> outcomes{};
    for (u32 position = 0; position < sound.size(); ++position) {
        SCOPED_TRACE(position);
        // An archive is found from the record at its end, so a file cut off at any position gives
        // no entries.
        EXPECT_EQ(countEntries(Bytes(sound).first(position)), 0);
        ByteBuffer changed = sound;
        // Flipping all the bits makes certain that the byte really changes.
        changed[position] ^= 0xFF;
        ++outcomes[countEntries(changed)];
    }
    EXPECT_GT(outcomes[1], 0) << "damage to one entry leaves the other usable";
}

TEST_F(ZipArchiveTest, ADamagedEntryStillHidesALaterOne) {
    ByteBuffer base = BuildArchive({{"x", "base"}}, ZipMethod::kStored);
    // Behind the header and the one-byte name begins the stored content, so "base" turns into
    // "case" and its checksum no longer fits. The entry is then absent, but the name is not sought
    // in the next archive.
    ++base[sizeof(ZipLocalHeader) + 1];
    Add(base);
    Add(BuildArchive({{"x", "model"}}));
    EXPECT_FALSE(archive.FindEntry("x"));
    EXPECT_FALSE(archive.ExtractFile("x", directory.PathOf("x")));
    EXPECT_FALSE(OFile::Exists(directory.PathOf("x")));
}

TEST_F(ZipArchiveTest, ExtractsOnlyOverOlderFilesWhenAsked) {
    Add(BuildArchive({{"file", "new"}}));
    const OString path = directory.PathOf("file");
    ASSERT_TRUE(archive.ExtractFile("file", path, ExtractIfNewer));

    FILETIME written{};
    FILETIME local{};
    SYSTEMTIME time{};
    ASSERT_TRUE(OFile::GetTime(path, nullptr, nullptr, &written));
    // An archive holds local time without a zone, so the file's time is converted back before
    // comparing. Its seconds advance in steps of two, and 6 can be held exactly.
    FileTimeToLocalFileTime(&written, &local);
    FileTimeToSystemTime(&local, &time);
    EXPECT_EQ(std::tie(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond),
              std::tuple(2001, 2, 3, 4, 5, 6));

    // Puts the old content back with a given time and extracts over it. Leaving the file alone
    // counts as success too, so only the content tells what happened.
    const auto extractOver = [&](const FILETIME& fileTime, u32 flags) {
        directory.Write("file", "installed");
        OFile::SetTime(path, nullptr, nullptr, &fileTime);
        EXPECT_TRUE(archive.ExtractFile("file", path, flags));
        return directory.Read("file");
    };
    EXPECT_EQ(extractOver(written, ExtractIfNewer), "installed");
    // One less in the high part is 2^32 steps of 100 ns, about seven minutes earlier. An equal
    // time is not older and keeps the file.
    EXPECT_EQ(extractOver({written.dwLowDateTime, written.dwHighDateTime - 1}, ExtractIfNewer), "new");
    EXPECT_EQ(extractOver(written, 0), "new");
}

TEST_F(ZipArchiveTest, ReplacesAReadOnlyFileWhenAsked) {
    Add(BuildArchive({{"file", "new"}}));
    const OString path = directory.Write("file", "installed");
    OFile::SetAttributes(path, FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(archive.ExtractFile("file", path, ExtractClearAttributes));
    EXPECT_EQ(directory.Read("file"), "new");
    EXPECT_FALSE(GetFileAttributesW(path.GetWide()) & FILE_ATTRIBUTE_READONLY);
}

TEST_F(ZipArchiveTest, LeavesAFileInUseAlone) {
    Add(BuildArchive({{"file", "new"}}));
    const OString path = directory.Write("file", "installed");
    // The handle lets others read and delete but not write. Extraction must fail without moving
    // the old file out of the way, although the sharing mode would allow that.
    const UniqueHandle user(CreateFileW(path.GetWide(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(archive.ExtractFile("file", path));
    EXPECT_EQ(directory.Read("file"), "installed");
}

// A pipe whose reader hangs up stands in for a full disk.
TEST_F(ZipArchiveTest, ReportsAWriteThatBreaksOff) {
    SKIP_WITHOUT_THREADS();
    Add(BuildArchive({{"file", std::string(100'000, 'x')}}));
    // The process number keeps test runs at the same time from sharing a pipe.
    const OString path = "\\\\.\\pipe\\extract" + OString::FromUnsigned(GetCurrentProcessId());
    UniqueHandle pipe(CreateNamedPipeW(path.GetWide(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr));
    ASSERT_TRUE(pipe);

    char first = 0;
    std::thread reader([&] {
        DWORD count = 0;
        ConnectNamedPipe(pipe.Get(), nullptr);
        ReadFile(pipe.Get(), &first, 1, &count, nullptr);
        // Closing the pipe after a single byte makes the rest of the 100,000 bytes fail.
        pipe.Reset();
    });
    EXPECT_FALSE(archive.ExtractFile("file", path));
    // The thread writes the variable checked next, so it has to end first.
    reader.join();
    // The byte that arrived proves that writing had begun, and that the failure was not one of
    // opening the target.
    EXPECT_EQ(first, 'x');
}

}  // namespace
