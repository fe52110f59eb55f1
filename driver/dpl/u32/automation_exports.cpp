// The automation interface. A handle is a Driver that the host owns.

#include "core/printer/driver_automation.h"

namespace {

// Undoes the cast in DAL_Printer_Open, so it suits only handles from there. Null stays null, which
// the callers test for.
Driver* ToDriver(DAL_HANDLE handle) { return reinterpret_cast<Driver*>(handle); }

}  // namespace

extern "C" {

DAL_HANDLE WINAPI DAL_Printer_Open(HANDLE printer) {
    // release() hands the driver over without deleting it, so it lives until the host calls
    // DAL_Printer_Close. An empty result becomes a null handle.
    return reinterpret_cast<DAL_HANDLE>(OpenForAutomation(printer).release());
}

// Deleting null does nothing, so no test is needed. The handle must not be used or closed again
// afterwards.
void WINAPI DAL_Printer_Close(DAL_HANDLE handle) { delete ToDriver(handle); }

INT32 WINAPI DAL_Printer_ActionFlag(DAL_HANDLE handle, INT32 actionId) {
    // A host must compare with DAL_NO_HANDLE before it tests bits: -2 has bit 2 set and would pass
    // for DAL_ACTION_OPENS_WINDOW.
    return handle ? static_cast<INT32>(ToDriver(handle)->QueryActionFlags(actionId)) : DAL_NO_HANDLE;
}

BOOLEAN WINAPI DAL_Printer_Action(DAL_HANDLE handle, INT32 actionId) {
    // Runs without an owner window. A null handle gives the same FALSE as an action that returns
    // false.
    return handle && ToDriver(handle)->RunAction(nullptr, actionId);
}

BOOLEAN WINAPI DAL_Printer_ActionUI(DAL_HANDLE handle, HWND owner, INT32 actionId) {
    return handle && ToDriver(handle)->RunAction(owner, actionId);
}

void WINAPI DAL_Printer_SendFile(DAL_HANDLE handle, const WCHAR* path) {
    if (handle && path) ToDriver(handle)->SendFile(path);
}

void WINAPI DAL_Settings_Load(DAL_HANDLE handle) {
    if (handle) ToDriver(handle)->LoadSettings();
}

void WINAPI DAL_Settings_Save(DAL_HANDLE handle) {
    if (handle) ToDriver(handle)->SaveSettings();
}

void WINAPI DAL_Settings_Export(DAL_HANDLE handle, const WCHAR* path, UINT32 sections) {
    if (handle && path) ToDriver(handle)->ExportSettings(path, sections);
}

void WINAPI DAL_Settings_Import(DAL_HANDLE handle, const WCHAR* path, UINT32 sections) {
    if (handle && path) ToDriver(handle)->ImportSettings(path, sections);
}

void WINAPI DAL_Settings_Reset(DAL_HANDLE handle, UINT32 sections) {
    if (handle) ToDriver(handle)->ResetSettings(sections);
}

INT32 WINAPI DAL_Stock_Enumerate(DAL_HANDLE handle, INT32 index, DalStockInfo* record, UINT32 size) {
    return handle ? ToDriver(handle)->EnumerateStock(index, record, size) : DAL_NO_HANDLE;
}

INT32 WINAPI DAL_Stock_EnumerateName(DAL_HANDLE handle, const WCHAR* name, DalStockInfo* record, UINT32 size) {
    return handle ? ToDriver(handle)->EnumerateStockByName(name, record, size) : DAL_NO_HANDLE;
}

INT32 WINAPI DAL_Stock_EnumerateUpdate(DAL_HANDLE handle, const DalStockInfo* record, UINT32 size) {
    return handle ? ToDriver(handle)->UpdateStock(record, size) : DAL_NO_HANDLE;
}

// Answers a four-byte BOOL, while the removals below answer a one-byte BOOLEAN. Hosts that declare
// these functions themselves must keep the difference.
BOOL WINAPI DAL_Stock_Add(DAL_HANDLE handle, const WCHAR* name) { return handle && ToDriver(handle)->AddStock(name); }

BOOLEAN WINAPI DAL_Stock_Remove(DAL_HANDLE handle, INT32 index) {
    return handle && ToDriver(handle)->RemoveStock(index);
}

BOOLEAN WINAPI DAL_Stock_RemoveName(DAL_HANDLE handle, const WCHAR* name) {
    return handle && ToDriver(handle)->RemoveStockByName(name);
}

}  // extern "C"
