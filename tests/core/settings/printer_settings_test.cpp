#include "core/settings/printer_settings.h"

#include <thread>

#include "support/test_printer.h"

namespace {

class TypedSettings : public testing::Test {
protected:
    bool Import(std::string_view text) {
        OFile file(directory.Write("in.tds", text), OFile::kRead);
        return settings.Import(file, "DPL 400", "abc");
    }

    const TestPrinter printer;
    const PrinterSettingsKey key = printer.GetKey().WithBasePath("Settings:");
    PrinterSettings settings{key};
    const TempDirectory directory;
};

TEST_F(TypedSettings, DefaultsAreNeverWritten) {
    EXPECT_EQ(settings.GetFunctionCharacter(), '^');
    EXPECT_TRUE(settings.GetOfficeCompatibility());
    EXPECT_EQ(settings.GetIdlePollingInterval(), 5000u);
    EXPECT_EQ(settings.GetLogFile(), "");
    EXPECT_TRUE(settings.Save());
    EXPECT_FALSE(key.GetNodeInfo("Settings:", nullptr, nullptr));
}

TEST_F(TypedSettings, ChangesAreStoredExactlyAndOnlyBySave) {
    settings.SetSendTimeout(0xFFFFFFFE);
    settings.SetShowIcon(false);
    settings.SetFunctionCharacter('\0');
    settings.SetLogDirectory(L"C:\\\u6A19");
    EXPECT_EQ(settings.GetSendTimeout(), 0xFFFFFFFE);
    EXPECT_FALSE(key.GetDword("Status/Send Timeout"));

    EXPECT_TRUE(settings.Save());
    EXPECT_EQ(key.GetDword("Status/Send Timeout"), 0xFFFFFFFE);
    EXPECT_EQ(key.GetByte("Status/Show Icon", 9), 0);
    EXPECT_EQ(key.GetString("Logging/Directory"), L"C:\\\u6A19");
    EXPECT_EQ(PrinterSettings(key).GetFunctionCharacter(), '\0');

    PrinterSettings unattached;
    unattached.SetLogging(true);
    EXPECT_FALSE(unattached.Save());
}

TEST_F(TypedSettings, KeepsWhatItReadUntilAttachedAgain) {
    EXPECT_EQ(settings.GetTracking(), 0u);
    key.SetDword("Specifications/Tracking", 2);
    EXPECT_EQ(settings.GetTracking(), 0u);
    settings.Attach(key);
    EXPECT_EQ(settings.GetTracking(), 2u);
}

TEST_F(TypedSettings, VerificationNeedsMonitoring) {
    settings.SetVerifyJobComplete(true);
    settings.SetVerifyPageComplete(true);
    for (const bool monitoring : {false, true}) {
        settings.SetMonitorStatus(monitoring);
        EXPECT_EQ(settings.GetMonitorContinuously(), monitoring);
        EXPECT_EQ(settings.GetVerifyJobComplete(), monitoring);
        EXPECT_EQ(settings.GetVerifyPageComplete(), monitoring);
    }
}

TEST_F(TypedSettings, TheOptionsBlockReplacesAnotherPrintersSettings) {
    const TestPrinter source;
    PrinterSettings exported(source.GetKey());
    exported.SetFunctionCharacter('~');
    exported.SetSendTimeout(16);
    exported.Save();
    {
        OFile file(directory.PathOf("out.tds"), OFile::kCreate | OFile::kWrite);
        exported.Export(file, "DPL 400");
    }
    const std::string text = directory.Read("out.tds");
    EXPECT_EQ(text,
              "<options model='DPL 400'>\r\n[DATA:\\Settings]\r\n\"Function Character\"=\"~\"\r\n"
              "[DATA:\\Settings\\Status]\r\n\"Send Timeout\"=dword:00000010\r\n</options>\r\n\r\n");

    key.SetBool("Logging/Logging", true);
    EXPECT_TRUE(Import(text));
    EXPECT_EQ(key.ExportPortableText("Settings:", "DATA:"), source.GetKey().ExportPortableText("Settings:", "DATA:"));
}

TEST_F(TypedSettings, ForeignBlocksAndSectionsChangeNothing) {
    key.SetDword("v", 1);
    key.SetDword("Presets:Total", 1);
    EXPECT_FALSE(
        Import("<options model='Other'>\r\n[DATA:\\Settings]\r\n</options>\r\n<options>\r\n[DATA:\\Settings]\r\n"));
    EXPECT_TRUE(Import("<options driver='A*'>\r\n[DATA:]\r\n[-DATA:\\Presets]\r\n</options>\r\n"));
    EXPECT_EQ(key.GetDword("v"), 1u);
    EXPECT_EQ(key.GetDword("Presets:Total"), 1u);
}

// Only a tag for this printer opens a block; inside one, every other line up to the closing tag belongs to it.
TEST_F(TypedSettings, AnOpenBlockTakesEveryLineUpToItsClosingTag) {
    EXPECT_TRUE(
        Import("<options model='DPL*'>\r\n[DATA:\\Settings]\r\n<options model='Other'>\r\n"
               "\"a\"=dword:00000001\r\n</options>\r\n\"b\"=dword:00000002\r\n"));
    EXPECT_EQ(key.GetDword("a"), 1u);
    EXPECT_EQ(key.GetDword("b"), std::nullopt);

    EXPECT_TRUE(
        Import("<options model='Other'>\r\n\"x\"=dword:00000009\r\n<options>\r\n[DATA:\\Settings]\r\n"
               "\"c\"=dword:00000003\r\n<options driver='abc'>\r\n\"d\"=dword:00000004\r\n</options>\r\n"));
    EXPECT_EQ(key.GetDword("a"), std::nullopt);
    EXPECT_EQ(key.GetDword("c"), 3u);
    EXPECT_EQ(key.GetDword("d"), 4u);
    EXPECT_EQ(key.GetDword("x"), std::nullopt);
}

TEST_F(TypedSettings, ThreadsSeeWholeValues) {
    SKIP_WITHOUT_THREADS();
    const auto work = [this](wchar_t letter) {
        const OString own(letter);
        for (u32 round = 0; round < 2000; ++round) {
            settings.SetLogFile(OString().PadLeft(100, letter));
            settings.SetDword(own, round);
            const OString file = settings.GetLogFile();
            ASSERT_EQ(file, OString().PadLeft(100, file.GetAt(0)));
            ASSERT_EQ(settings.GetDword(own, 0), round);
            if (round % 200 == 199) {
                ASSERT_TRUE(settings.Save());
            }
        }
    };
    std::thread threads[] = {std::thread(work, L'a'), std::thread(work, L'b'), std::thread(work, L'c')};
    for (std::thread& thread : threads) thread.join();
    for (const char* name : {"a", "b", "c"}) EXPECT_EQ(key.GetDword(name), 1999u);
}

}  // namespace
