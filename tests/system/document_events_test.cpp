#include "host/stand_ins/stand_ins.h"
#include "support/test_driver.h"
#include "system/driver_directory.h"

namespace {

const HDC kDeviceContext = reinterpret_cast<HDC>(0x0A0B0C0D);

class DocumentEvents : public testing::Test {
protected:
    DocumentEvents() { EXPECT_TRUE(monitor.InstallIn(library.GetPath())); }

    // The answer, the escapes with their bytes, and the exchanges with the monitor.
    OString Send(int event, const void* input = nullptr) {
        monitor.requests.clear();
        escapes = "";
        const int answer =
            library.Call<int>("DrvDocumentEvent", printer.GetHandle(), kDeviceContext, event, 0u, input, 0u, nullptr);
        return OString::FromInt(answer) + escapes +
               (monitor.CountRequests("<settings action='request'>") ? " pull" : "") +
               (monitor.CountRequests("<settings action='update'>") ? " push" : "");
    }

    static int WINAPI RecordEscape(HDC dc, int code, int size, const char* input, int outputSize, char*) {
        EXPECT_EQ(dc, kDeviceContext);
        EXPECT_EQ(outputSize, 0);
        escapes += " " + OString::FromInt(code) + ':' + OString::FromHex(input, size);
        return 0;
    }

    static inline OString escapes;
    DriverDirectory library;
    ImportPatch patch{library.GetModule(), "ExtEscape", reinterpret_cast<void*>(RecordEscape)};
    MonitorStandIn monitor;
    TestPrinter printer{RemoteOptionsFor("server")};
};

TEST_F(DocumentEvents, PullBeforeAndPushAfterADocument) {
    const DOCINFOW toPort{.cbSize = sizeof toPort};
    const DOCINFOW toFile{.cbSize = sizeof toFile, .lpszOutput = L"labels.prn"};
    const DOCINFOW* documents[] = {&toPort, &toFile, nullptr};

    EXPECT_EQ(Send(1), "1 pull");
    EXPECT_EQ(Send(0x10000 | 2), "1 19902:0D0C0B0A");
    EXPECT_EQ(Send(5, &documents[0]), "1 15041:01 pull");
    EXPECT_EQ(Send(5, &documents[1]), "1 15041:00 pull");
    EXPECT_EQ(Send(5, &documents[2]), "1 pull");
    EXPECT_EQ(Send(5), "1 pull");

    printer.GetKey().SetDword("Settings:Speed", 6);
    for (const int event : {0, 3, 4, 6, 7, 8, 9, 10, 11, 13, 14}) EXPECT_EQ(Send(event), "0") << event;
    EXPECT_EQ(Send(12), "1 push");
}

}  // namespace
