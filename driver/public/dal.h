// The automation interface of twdplui.dll, for hosts written in C or C++. See docs/automation.md.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// An open printer. It belongs to one thread at a time.
typedef struct DalPrinter* DAL_HANDLE;

// The sections of a settings file.
#define DAL_SECTION_STOCKS 0x001u
#define DAL_SECTION_PRESETS 0x002u
#define DAL_SECTION_DATA_FONTS 0x004u
#define DAL_SECTION_ALIAS_FONTS 0x010u
#define DAL_SECTION_SUBSTITUTION_FONTS 0x020u
#define DAL_SECTION_DOWNLOADED_FONTS 0x040u
#define DAL_SECTION_OPTIONAL_FONTS 0x080u
#define DAL_SECTION_OPTIONS 0x100u
#define DAL_SECTION_DEFAULT_PRESET 0x200u
#define DAL_SECTION_NETWORK 0x400u
#define DAL_ALL_SECTIONS 0xFFFFFFFFu

// The failures of the calls that answer an INT32.
#define DAL_NO_ENTRY (-1)
#define DAL_NO_HANDLE (-2)

// The bits of DAL_Printer_ActionFlag.
#define DAL_ACTION_AVAILABLE 1
#define DAL_ACTION_OPENS_WINDOW 2

// Lengths are micrometres. The width and the length are those of the printable area.
typedef struct DalStockInfo {
    INT32 paperId;  // For dmPaperSize; 0 when the stock is too large for the printer.
    WCHAR name[64];
    UINT32 width;
    UINT32 length;
    UINT32 leftMargin;
    UINT32 rightMargin;
    UINT32 reserved[2];
} DalStockInfo;

// `printer` stays the host's, and must stay open until DAL_Printer_Close. Null on failure.
DAL_HANDLE WINAPI DAL_Printer_Open(HANDLE printer);
void WINAPI DAL_Printer_Close(DAL_HANDLE handle);

INT32 WINAPI DAL_Printer_ActionFlag(DAL_HANDLE handle, INT32 actionId);
BOOLEAN WINAPI DAL_Printer_Action(DAL_HANDLE handle, INT32 actionId);
BOOLEAN WINAPI DAL_Printer_ActionUI(DAL_HANDLE handle, HWND owner, INT32 actionId);
void WINAPI DAL_Printer_SendFile(DAL_HANDLE handle, const WCHAR* path);

void WINAPI DAL_Settings_Load(DAL_HANDLE handle);
void WINAPI DAL_Settings_Save(DAL_HANDLE handle);
void WINAPI DAL_Settings_Export(DAL_HANDLE handle, const WCHAR* path, UINT32 sections);
void WINAPI DAL_Settings_Import(DAL_HANDLE handle, const WCHAR* path, UINT32 sections);
void WINAPI DAL_Settings_Reset(DAL_HANDLE handle, UINT32 sections);

INT32 WINAPI DAL_Stock_Enumerate(DAL_HANDLE handle, INT32 index, DalStockInfo* record, UINT32 size);
INT32 WINAPI DAL_Stock_EnumerateName(DAL_HANDLE handle, const WCHAR* name, DalStockInfo* record, UINT32 size);
INT32 WINAPI DAL_Stock_EnumerateUpdate(DAL_HANDLE handle, const DalStockInfo* record, UINT32 size);
BOOL WINAPI DAL_Stock_Add(DAL_HANDLE handle, const WCHAR* name);
BOOLEAN WINAPI DAL_Stock_Remove(DAL_HANDLE handle, INT32 index);
BOOLEAN WINAPI DAL_Stock_RemoveName(DAL_HANDLE handle, const WCHAR* name);

#ifdef __cplusplus
}
#endif
