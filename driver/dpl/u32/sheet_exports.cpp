// The printer-interface exports behind the printing preferences and the printer's properties.

#include "core/printer/devmode_queries.h"
#include "core/printer/property_sheets.h"

extern "C" {

LONG WINAPI DrvDocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM parameter) {
    return info ? ServeDocumentSheet(*info, parameter)
                : QueryDocumentProperties(reinterpret_cast<DOCUMENTPROPERTYHEADER*>(parameter));
}

LONG WINAPI DrvDevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM parameter) {
    return ServeDeviceSheet(info, parameter);
}

}  // extern "C"
