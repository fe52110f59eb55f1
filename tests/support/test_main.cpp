#include <cstdio>

#include "core/printer/library_entry.h"
#include "support/test_support.h"

namespace {

// Wine swallows an exception raised inside some window procedures, so a crash is caught before anyone can handle it.
LONG CALLBACK ReportCrash(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode != EXCEPTION_ACCESS_VIOLATION && record.ExceptionCode != EXCEPTION_ILLEGAL_INSTRUCTION &&
        record.ExceptionCode != EXCEPTION_INT_DIVIDE_BY_ZERO) {
        return EXCEPTION_CONTINUE_SEARCH;
    }
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const wchar_t*>(record.ExceptionAddress), &module);
    char name[MAX_PATH] = "";
    GetModuleFileNameA(module, name, MAX_PATH);
    // The system's own libraries probe pointers on purpose.
    if (OString(name).StartsWithNoCase("C:\\windows\\") && !OString(name).EndsWithNoCase("twdplui.dll")) {
        return EXCEPTION_CONTINUE_SEARCH;
    }

    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::printf("The test program crashed in %s.%s: exception %08lX at %p in %s (loaded at %p)\n",
                test ? test->test_suite_name() : "", test ? test->name() : "", record.ExceptionCode,
                record.ExceptionAddress, name, static_cast<void*>(module));
    void* frames[24];
    for (void* frame : std::span(frames, CaptureStackBackTrace(0, std::size(frames), frames, nullptr))) {
        std::printf(" %p", frame);
    }
    std::printf("\n");
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    AddVectoredExceptionHandler(TRUE, ReportCrash);
    AttachLibrary(GetModuleHandleW(nullptr));
    const int status = RUN_ALL_TESTS();
    DetachLibrary();
    return status;
}
