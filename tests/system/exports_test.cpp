#include <set>

#include "support/staged_library.h"

namespace {

// In the order of their ordinals.
constexpr const char* kExports[] = {
    "DAL_Printer_Action",
    "DAL_Printer_ActionFlag",
    "DAL_Printer_ActionUI",
    "DAL_Printer_Close",
    "DAL_Printer_Open",
    "DAL_Printer_SendFile",
    "DAL_Settings_Export",
    "DAL_Settings_Import",
    "DAL_Settings_Load",
    "DAL_Settings_Reset",
    "DAL_Settings_Save",
    "DAL_Stock_Add",
    "DAL_Stock_Enumerate",
    "DAL_Stock_EnumerateName",
    "DAL_Stock_EnumerateUpdate",
    "DAL_Stock_Remove",
    "DAL_Stock_RemoveName",
    "DevQueryPrintEx",
    "DllInitialize",
    "DrvConvertDevMode",
    "DrvDeviceCapabilities",
    "DrvDevicePropertySheets",
    "DrvDocumentEvent",
    "DrvDocumentPropertySheets",
    "DrvPrinterEvent",
    "DrvUpgradePrinter",
    "MonitorInterface",
    "X16_Base64_Decode",
    "X16_Base64_Encode",
    "X16_CRC16",
    "X16_CRC32",
    "X16_CommitShadow",
    "X16_CreateShadow",
    "X16_DocumentProperties",
    "X16_ImageDither_Dither",
    "X16_ImageDither_DitherSmooth",
    "X16_ImageStretch_Stretch",
    "X16_Install",
    "X16_LZ77_Decode",
    "X16_LZ77_Encode",
    "X16_LZ77_RawDecode",
    "X16_LZ77_RawEncode",
    "X16_OFile_GetTime",
    "X16_OFile_SetTime",
};

template <typename T>
const T* At(HMODULE module, DWORD offset) {
    return reinterpret_cast<const T*>(reinterpret_cast<const u8*>(module) + offset);
}

template <typename T>
const T* GetDirectory(HMODULE module, int index) {
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    return At<T>(module, headers->OptionalHeader.DataDirectory[index].VirtualAddress);
}

TEST(Exports, EachAnswersByUndecoratedNameAndByOrdinal) {
    const StagedLibrary library;
    const auto* directory = GetDirectory<IMAGE_EXPORT_DIRECTORY>(library.Get(), IMAGE_DIRECTORY_ENTRY_EXPORT);
    EXPECT_EQ(directory->NumberOfFunctions, 44);
    EXPECT_EQ(directory->NumberOfNames, std::size(kExports));

    int ordinal = 0;
    for (const char* name : kExports) {
        const FARPROC function = GetProcAddress(library.Get(), name);
        EXPECT_TRUE(function) << name;
        EXPECT_EQ(GetProcAddress(library.Get(), MAKEINTRESOURCEA(++ordinal)), function) << name;
    }
}

TEST(Exports, TheLibraryNeedsOnlyThoseOfWindows) {
    const std::set<std::string> ofWindows = {"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",
                                             "kernel32.dll", "msvcrt.dll",   "ole32.dll",    "shell32.dll",
                                             "user32.dll",   "version.dll",  "winspool.drv"};
    const StagedLibrary library;
    const auto* import = GetDirectory<IMAGE_IMPORT_DESCRIPTOR>(library.Get(), IMAGE_DIRECTORY_ENTRY_IMPORT);
    ASSERT_TRUE(import->Name);
    for (; import->Name; ++import) {
        OString name = At<char>(library.Get(), import->Name);
        EXPECT_TRUE(ofWindows.contains(name.MakeLower().GetNarrow())) << name;
    }
}

}  // namespace
