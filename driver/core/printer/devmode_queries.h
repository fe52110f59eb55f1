// The bodies of the entry points that answer questions about DEVMODEs without a user interface. Where the spooler
// passes no printer handle, the printer is taken by its name.
#pragma once

#include "core/printer/driver_interface.h"

class DevModeRef;
class OString;
class PrinterModel;
class SettingsKey;

// Caches the driver's default DEVMODE; saving the settings puts the working DEVMODE in its place.
constexpr wchar_t kInitialDevModeKey[] = L"DATA:Initial DevMode";
// Reads that value as DevModeRef::ReadStored does. Also false when it was made for another model than that of the code,
// if one is known: the printer has since been given another driver, whose model part would never merge into it.
[[nodiscard]] bool ReadInitialDevMode(const SettingsKey& store, const OString& modelCode, DevModeRef& devMode);

// DrvConvertDevMode. On entry *size is the capacity of `out`; on return, the bytes needed or written.
bool ConvertDevMode(const wchar_t* printerName, const DEVMODEW* in, DEVMODEW* out, LONG* size, DWORD mode);

// DrvDeviceCapabilities.
i32 QueryDeviceCapability(HANDLE printer, const wchar_t* printerName, u16 capability, void* output,
                          const DEVMODEW* devMode);

// DrvDocumentPropertySheets without a sheet: gives the size of a DEVMODE when none is asked for, else 1, or 0 for
// failure.
i32 QueryDocumentProperties(DOCUMENTPROPERTYHEADER* header);

// Whether an output that is also the input holds a DEVMODE to merge into: its dmSize covers the header. With
// DM_IN_BUFFER the caller vouches for the sizes that it states. Without the flag nothing vouches for what the buffer
// holds, and all that is known is its room, the full size that the size query named: its dmSize + dmDriverExtra must
// also fit in that room.
bool HoldsDevModeToMergeInto(const DOCUMENTPROPERTYHEADER& header);
// Writes the DEVMODE to the caller's output. Applications fill a DEVMODE of their own and hand it in as the output too;
// when it holds one to merge into, the DEVMODE is merged into it and it keeps its own version and size (with
// DM_IN_BUFFER only when it is shorter than this one). Any other output takes all of it.
void HandBackDevMode(const DOCUMENTPROPERTYHEADER& header, const DEVMODEW* devMode, const PrinterModel& model);
